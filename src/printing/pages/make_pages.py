#!/usr/bin/env python3
"""Draws the official pages of the five worksheet forms.

For every page this writes the background picture (fyaaF_P.svg) and the layout of its labels
(fyaaF_P.json), both from the one description below, so that every label box lies exactly on the
box drawn for it. Page units are 1/96 inch from the top left corner of the printable area of an
A4 page inside 10 mm margins (718 x 1047). The circled tables of form 1 page 2 and form 2 page 2
are drawn with their cells centred where the printout circles them.

Run from this folder after changing a page: python3 make_pages.py
"""

import json
import os
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 718, 1047
FONT = "DejaVu Sans"
HERE = os.path.dirname(os.path.abspath(__file__))

FORM_KINDS = {
    1: "ΚΑΤΟΙΚΙΑ - ΔΙΑΜΕΡΙΣΜΑ",
    2: "ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ",
    3: "ΟΙΚΟΠΕΔΟ",
    4: "ΑΠΟΘΗΚΗ",
    5: "ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ",
}
PAGE_COUNTS = {1: 3, 2: 4, 3: 4, 4: 2, 5: 2}

# Columns of the numbered rows.
NUMBER_X, NUMBER_W = 0, 34
TEXT_X = 42
MARK_X, MARK_W = 548, 44
VALUE_X, VALUE_W = 600, 118
ROW_H = 26
BOX_H = 20


def fmt(value):
    return ("%.2f" % value).replace(".", ",")


class Page:
    def __init__(self, form, page):
        self.form, self.page = form, page
        self.items = []
        self.labels = []
        self.names = set()
        self.y = 0
        self.section_letter = 0
        self.header()

    # Drawing.
    def rect(self, x, y, w, h, fill="none", stroke="#000", width=0.8):
        self.items.append(
            '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (x, y, w, h, fill, stroke, width))

    def line(self, x1, y1, x2, y2, width=0.8, dash=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.items.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#000" stroke-width="%g"%s/>'
                          % (x1, y1, x2, y2, width, extra))

    def text(self, x, y, s, size=8, bold=False, anchor="start", italic=False, colour="#000"):
        style = ' font-weight="bold"' if bold else ""
        style += ' font-style="italic"' if italic else ""
        self.items.append('<text x="%g" y="%g" font-family="%s" font-size="%g"%s fill="%s" '
                          'text-anchor="%s">%s</text>'
                          % (x, y, FONT, size, style, colour, anchor, escape(s)))

    def lines(self, x, y, texts, size=8, step=11, **kwargs):
        for n, s in enumerate(texts):
            self.text(x, y + n * step, s, size=size, **kwargs)

    # Labels.
    def label(self, name, x, y, w, h, size=9, bold=False, align="left", mark=False, caption=None):
        assert name not in self.names, name
        assert 0 <= x and x + w <= WIDTH and 0 <= y and y + h <= HEIGHT, (name, x, y, w, h)
        self.names.add(name)
        entry = {"name": name, "x": x, "y": y, "w": w, "h": h, "size": size}
        if bold:
            entry["bold"] = True
        if align != "left":
            entry["align"] = align
        if mark:
            entry["mark"] = True
            entry["caption"] = caption
        self.labels.append(entry)

    def box(self, name, x, y, w, h=BOX_H, size=9, bold=False, align="left", fill="#fff"):
        """A box of the form with the label that prints into it (2 units of padding)."""
        self.rect(x, y, w, h, fill=fill)
        self.label(name, x + 3, y + 1, w - 6, h - 2, size=size, bold=bold, align=align)

    # Parts of a page.
    def header(self):
        kind = FORM_KINDS[self.form]
        self.rect(0, 0, WIDTH, 58, width=1.2)
        self.lines(8, 16, ["ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ", "ΦΟΡΟΛΟΓΙΚΗ ΔΙΟΙΚΗΣΗ", "ΑΝΤΙΚΕΙΜΕΝΙΚΟ ΣΥΣΤΗΜΑ"],
                   size=7.5, step=12, bold=True)
        self.text(359, 24, "ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ ΑΞΙΑΣ ΑΚΙΝΗΤΟΥ", size=14, bold=True, anchor="middle")
        self.text(359, 45, kind, size=11, bold=True, anchor="middle")
        self.rect(600, 0, 118, 58, fill="#e6e6e6", width=1.2)
        self.text(659, 25, "Φ.Υ.Α.Α.(%d)" % self.form, size=14, bold=True, anchor="middle")
        self.text(659, 45, "Σελίδα %d από %d" % (self.page, PAGE_COUNTS[self.form]), size=8,
                  anchor="middle")
        self.text(0, 80, "Κωδικός φύλλου:", size=8, bold=True)
        self.box("qlCode", 78, 66, 360, 22)
        self.text(718, 80, "Συμπληρώνεται για κάθε ακίνητο χωριστά", size=7, italic=True,
                  anchor="end")
        self.y = 96

    def section(self, title, columns=False):
        letter = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"[self.section_letter]
        self.section_letter += 1
        self.rect(0, self.y, WIDTH, 18, fill="#d0d0d0")
        self.text(6, self.y + 13, "%s. %s" % (letter, title), size=8.5, bold=True)
        if columns:
            self.text(MARK_X + MARK_W / 2, self.y + 13, "Ισχύει", size=7.5, bold=True,
                      anchor="middle")
            self.text(VALUE_X + VALUE_W / 2, self.y + 13, "Συντελεστής", size=7.5, bold=True,
                      anchor="middle")
        self.y += 22

    def gap(self, h=6):
        self.y += h

    def row_frame(self, number, texts):
        y = self.y
        self.rect(NUMBER_X, y + 3, NUMBER_W, BOX_H, fill="#eeeeee")
        self.text(NUMBER_X + NUMBER_W / 2, y + 17, str(number), size=8, bold=True, anchor="middle")
        if isinstance(texts, str):
            texts = [texts]
        if len(texts) == 1:
            self.text(TEXT_X, y + 17, texts[0], size=8)
        else:
            self.lines(TEXT_X, y + 11, texts, size=7.5, step=10)
        self.line(TEXT_X, y + ROW_H, WIDTH, y + ROW_H, width=0.3, dash="2,2")

    def mark_row(self, number, texts, coefficient):
        """A row ticked with "NAI" and its coefficient."""
        y = self.y
        self.row_frame(number, texts)
        self.text(MARK_X - 8, y + 17, "(%s)" % coefficient, size=7, anchor="end", colour="#555")
        self.rect(MARK_X, y + 3, MARK_W, BOX_H)
        self.label("ql%dB" % number, MARK_X + 2, y + 4, MARK_W - 4, BOX_H - 2, size=9, bold=True,
                   align="center", mark=True, caption="NAI")
        self.rect(VALUE_X, y + 3, VALUE_W, BOX_H)
        self.label("ql%d" % number, VALUE_X + 2, y + 4, VALUE_W - 4, BOX_H - 2, size=9, bold=True,
                   align="center", mark=True, caption=coefficient)
        self.y += ROW_H

    def value_row(self, number, texts, name=None, unit=None, bold=True):
        """A row whose value prints in the right-hand box."""
        y = self.y
        self.row_frame(number, texts)
        if unit:
            self.text(VALUE_X - 6, y + 17, unit, size=7, anchor="end", colour="#555")
        self.box(name or "ql%d" % number, VALUE_X, y + 3, VALUE_W, BOX_H, bold=bold, align="right")
        self.y += ROW_H

    def field(self, caption, name, x, w, caption_x=None, h=BOX_H, align="left", size=9):
        """A captioned box on the current line (the caller moves the line)."""
        cx = x - 6 if caption_x is None else caption_x
        self.text(cx, self.y + 14, caption, size=8, anchor="end" if caption_x is None else "start")
        self.box(name, x, self.y, w, h, align=align, size=size)

    def note(self, texts, size=7.5, step=10):
        self.lines(TEXT_X, self.y + 10, texts, size=size, step=step, italic=True)
        self.y += step * len(texts) + 4

    def footer(self):
        self.line(0, 1018, WIDTH, 1018, width=0.6)
        self.text(0, 1032, "Οι συντελεστές σημειώνονται μόνο όταν ισχύουν για το ακίνητο. "
                  "Ποσά σε ευρώ, επιφάνειες σε τετραγωνικά μέτρα.", size=7, italic=True)
        self.text(WIDTH, 1032, "Φ.Υ.Α.Α.(%d) Σελ.%d" % (self.form, self.page), size=7,
                  anchor="end")
        assert self.y <= 1012, ("page too long", self.form, self.page, self.y)

    def grid_table(self, title_left, column_titles, column_centres, row_titles, row_centres,
                   cells, left):
        """A table whose cell centres lie at the given coordinates."""
        cell_h = row_centres[1] - row_centres[0]
        bounds = [left]
        for a, b in zip(column_centres, column_centres[1:]):
            bounds.append((a + b) / 2)
        bounds.append(column_centres[-1] + (column_centres[-1] - bounds[-1]))
        bounds[0] = min(bounds[0], column_centres[0] - (bounds[1] - column_centres[0]))
        first = column_centres[0] - (bounds[1] - column_centres[0])
        bounds[0] = first
        top = row_centres[0] - cell_h / 2
        bottom = row_centres[-1] + cell_h / 2
        head = top - 34
        label_left = left
        # Outer frame and heading rows.
        self.rect(label_left, head, bounds[-1] - label_left, bottom - head, width=1.0)
        self.rect(label_left, head, bounds[-1] - label_left, 34, fill="#eeeeee", width=1.0)
        self.line(bounds[0], head + 16, bounds[-1], head + 16)
        self.text((bounds[0] + bounds[-1]) / 2, head + 12, "ΟΡΟΦΟΣ", size=7.5, bold=True,
                  anchor="middle")
        self.text((label_left + bounds[0]) / 2, head + 21, title_left, size=7.5, bold=True,
                  anchor="middle")
        for x in bounds:
            self.line(x, head + (16 if x not in (bounds[0], bounds[-1]) else 0), x, bottom)
        for centre, title in zip(column_centres, column_titles):
            self.text(centre, head + 29, title, size=7, bold=True, anchor="middle")
        for n, (centre, title) in enumerate(zip(row_centres, row_titles)):
            y = centre - cell_h / 2
            self.line(label_left, y, bounds[-1], y, width=0.8)
            self.text((label_left + bounds[0]) / 2, centre + 3, title, size=7, anchor="middle")
            for x, value in zip(column_centres, cells[n]):
                self.text(x, centre + 3, value, size=7.5, anchor="middle")
        return bounds[-1], bottom

    # Output.
    def stem(self):
        return "fyaa%d_1" % self.form if self.page == 1 else "fyaa%d_2%d" % (self.form,
                                                                              self.page - 1)

    def object_name(self):
        return "qrFYAA" if self.page == 1 else "qrFYAA%d2%d" % (self.form, self.page - 1)

    def write(self):
        self.footer()
        stem = self.stem()
        svg = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="%d" height="%d" viewBox="0 0 %d %d">' % (WIDTH, HEIGHT, WIDTH, HEIGHT),
               '<title>Φ.Υ.Α.Α.(%d) Σελ.%d</title>' % (self.form, self.page)]
        svg += self.items
        svg.append("</svg>")
        with open(os.path.join(HERE, stem + ".svg"), "w", encoding="utf-8") as out:
            out.write("\n".join(svg) + "\n")
        layout = {"object": self.object_name(), "background": stem + ".svg",
                  "labels": self.labels}
        with open(os.path.join(HERE, stem + ".json"), "w", encoding="utf-8") as out:
            out.write("{\n")
            out.write('  "object": %s,\n' % json.dumps(layout["object"]))
            out.write('  "background": %s,\n' % json.dumps(layout["background"]))
            out.write('  "labels": [\n')
            out.write(",\n".join("    " + json.dumps(label, ensure_ascii=False)
                                 for label in self.labels))
            out.write("\n  ]\n}\n")
        return stem


# Page 1 of every form: the owner, the right and its value, the location.
def owner_page(form):
    p = Page(form, 1)
    p.section("ΣΤΟΙΧΕΙΑ ΥΠΟΧΡΕΟΥ")
    p.field("Επώνυμο / Επωνυμία", "qlBigName1", 150, 568, h=34)
    p.y += 40
    p.field("Όνομα", "qlName1", 150, 250)
    p.field("Πατρώνυμο", "qlFName1", 478, 240)
    p.y += 26
    p.field("Α.Φ.Μ.", "qlAFM1", 150, 150)
    p.field("Δ.Ο.Υ.", "qlDOY", 360, 230)
    p.field("Έτος", "qlEtos", 648, 70, align="center")
    p.y += 26
    p.field("Διεύθυνση (οδός, αριθ.)", "qlAdress1", 150, 568)
    p.y += 26
    p.field("Πόλη - Τ.Κ.", "qlZipCity1", 150, 568)
    p.y += 30
    p.section("ΔΙΚΑΙΩΜΑ ΚΑΙ ΑΞΙΑ ΑΚΙΝΗΤΟΥ")
    p.field("Ποσοστό και είδος εμπράγματου δικαιώματος", "qlPososto1", 260, 250)
    p.y += 26
    p.field("Αντικειμενική αξία ακινήτου (€)", "qlAxia1", 260, 170, align="right")
    p.y += 26
    p.field("Αξία δικαιώματος υπόχρεου (€)", "qlAxiaMeridioy1", 260, 170, align="right")
    p.note(["", "", "(Π.Κ.) πλήρης κυριότητα, (Ψ.Κ.) ψιλή κυριότητα, (Επικαρπία) επικαρπία. "
            "Η αξία του δικαιώματος προκύπτει από την αξία του ακινήτου,",
            "το ποσοστό συνιδιοκτησίας και, για ψιλή κυριότητα ή επικαρπία, την ηλικία "
            "του επικαρπωτή."])
    p.y += 4
    p.section("ΘΕΣΗ ΑΚΙΝΗΤΟΥ")
    p.field("Περιφερειακή Ενότητα", "qlNomos", 150, 568)
    p.y += 26
    p.field("Δήμος", "qlDimos", 150, 568)
    p.y += 26
    p.field("Δημ. Ενότητα - Οδός - Αριθ.", "qlsqrAdress", 150, 568, h=34)
    p.y += 40
    p.field("Οδοί περιμέτρου Ο.Τ.", "qlPerimetros", 150, 568, h=34)
    p.y += 44
    p.section("ΥΠΕΥΘΥΝΗ ΔΗΛΩΣΗ")
    p.lines(0, p.y + 12, [
        "Δηλώνω υπεύθυνα ότι τα στοιχεία που αναγράφονται στο παρόν φύλλο και στις σελίδες "
        "που το συνοδεύουν είναι αληθή",
        "και ότι ο υπολογισμός της αξίας έγινε με βάση τους συντελεστές που ισχύουν για τη "
        "θέση και τα χαρακτηριστικά του ακινήτου."], size=8, step=13)
    p.y += 40
    p.text(0, p.y + 40, "Ημερομηνία: ....... / ....... / ..............", size=8)
    p.rect(438, p.y, 280, 110)
    p.text(578, p.y + 16, "Ο / Η  Δηλών / ούσα", size=8, bold=True, anchor="middle")
    p.text(578, p.y + 100, "(υπογραφή)", size=7, italic=True, anchor="middle")
    p.y += 116
    p.rect(0, p.y, 718, 60, fill="#f4f4f4")
    p.text(8, p.y + 14, "ΘΕΩΡΗΣΗ ΥΠΗΡΕΣΙΑΣ", size=7.5, bold=True)
    p.text(8, p.y + 30, "Αριθμός καταχώρισης: ...........................", size=7.5)
    p.text(360, p.y + 30, "Ο παραλαβών υπάλληλος: ...........................", size=7.5)
    p.y += 64
    return p


def form1_page2():
    p = Page(1, 2)
    p.section("ΤΙΜΗ ΖΩΝΗΣ")
    p.value_row(101, "Τιμή ζώνης του ακινήτου", unit="€ / τ.μ.")
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΠΡΟΣΟΨΗΣ", columns=True)
    p.mark_row(102, "Πρόσοψη σε έναν δρόμο", "1,00")
    p.mark_row(103, "Πρόσοψη σε δύο ή περισσότερους δρόμους", "1,05")
    p.mark_row(104, "Πρόσοψη σε πεζόδρομο ή δρόμο πλάτους κάτω των 4 μέτρων", "0,80")
    p.mark_row(105, "Χωρίς πρόσοψη σε δρόμο (εσωτερικό ακίνητο)", "0,80")
    # The floor table's cells lie where the printout circles them; its heading sits above.
    p.y = 451 - 13 - 34 - 8 - 24 - 22
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΟΡΟΦΟΥ")
    p.note(["Ο συντελεστής ορόφου λαμβάνεται από τον πίνακα, στη στήλη του ορόφου του ακινήτου "
            "και στη γραμμή του συντελεστή",
            "εμπορικότητας (ΣΕ) της ζώνης. Το κελί που εφαρμόζεται κυκλώνεται."])
    assert p.y <= 451 - 13 - 34 - 4, p.y
    top = 451 - 13 - 34
    p.rect(NUMBER_X, top + 3, NUMBER_W, BOX_H, fill="#eeeeee")
    p.text(NUMBER_X + NUMBER_W / 2, top + 17, "106", size=8, bold=True, anchor="middle")
    floors = [[0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25],
              [0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25],
              [0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25],
              [0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25]]
    right, bottom = p.grid_table(
        "ΣΕ", ["Υπόγ.", "Ισόγ.", "1ος", "2ος", "3ος", "4ος", "5ος", "6ος+"],
        [165, 215, 255, 291, 328, 365, 400, 442],
        ["έως 1,49", "1,50 - 2,99", "3,00 - 4,99", "5,00 +"], [451, 477, 503, 529],
        [[fmt(v) for v in row] for row in floors], left=42)
    assert right + 10 <= 480, right
    p.text(480, 455, "ΣΕ ζώνης", size=8)
    p.box("qlSE", VALUE_X, 441, VALUE_W, BOX_H, bold=True, align="right")
    p.text(480, 507, "Συντ. ορόφου", size=8, bold=True)
    p.box("ql106", VALUE_X, 493, VALUE_W, BOX_H, bold=True, align="right")
    p.y = bottom + 10
    p.section("ΕΠΙΦΑΝΕΙΑ", columns=True)
    p.value_row(107, "Επιφάνεια κύριων χώρων του ακινήτου", unit="τ.μ.")
    p.mark_row(108, "Τοιχοποιία μεγάλου πάχους (μείωση της επιφάνειας)", "0,90")
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ", columns=True)
    p.note(["Με βάση την επιφάνεια της λειτουργικά αυτοτελούς ιδιοκτησίας, "
            "ή την επιφάνεια του ακινήτου."])
    p.mark_row(109, "Επιφάνεια έως 25 τ.μ.", "1,05")
    p.mark_row(110, "Επιφάνεια από 25,01 έως 100 τ.μ.", "1,00")
    p.mark_row(111, "Επιφάνεια από 100,01 έως 200 τ.μ.", "1,05")
    p.mark_row(112, "Επιφάνεια από 200,01 έως 300 τ.μ.", "1,10")
    p.mark_row(113, "Επιφάνεια από 300,01 έως 500 τ.μ.", "1,20")
    p.mark_row(114, "Επιφάνεια άνω των 500 τ.μ.", "1,30")
    return p


def building_tail(p, first, age_label, age_text, special, repair_row, completion, rows, value):
    """Age, special status, repair, completion, the other coefficients and the value of a
    building (form 1 page 3 and form 2 page 4); returns the next row number."""
    n = first
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΠΑΛΑΙΟΤΗΤΑΣ")
    p.row_frame(n, age_text)
    p.text(400, p.y + 17, "Έτη:", size=8, anchor="end")
    p.box("qlPalaiotita", 406, p.y + 3, 80, BOX_H, bold=True, align="center")
    p.box(age_label, VALUE_X, p.y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    n += 1
    p.gap(4)
    p.section("ΕΙΔΙΚΕΣ ΠΕΡΙΠΤΩΣΕΙΣ", columns=True)
    for text, coefficient in special:
        p.mark_row(n, text, coefficient)
        n += 1
    p.value_row(n, repair_row)
    n += 1
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ", columns=True)
    p.mark_row(n, completion[0], "1,00")
    n += 1
    p.value_row(n, completion[1])
    n += 1
    p.gap(4)
    p.section("ΛΟΙΠΟΙ ΣΥΝΤΕΛΕΣΤΕΣ", columns=True)
    for text, coefficient in rows:
        p.mark_row(n, text, coefficient)
        n += 1
    p.gap(6)
    p.section("ΑΞΙΑ ΑΚΙΝΗΤΟΥ")
    p.value_row(n, value, unit="€")
    n += 1
    return n


def form1_page3():
    p = Page(1, 3)
    n = building_tail(
        p, 115, "ql115", "Παλαιότητα κτιρίου από την έκδοση της οικοδομικής άδειας",
        [("Διατηρητέο κτίριο", "0,80"), ("Ακίνητο υπό απαλλοτρίωση", "0,75")],
        "Συντελεστής δαπάνης επισκευής",
        ("Αποπερατωμένο κτίριο", ["Ημιτελές κτίριο: στάδιο κατασκευής (1 έως 5)"]),
        [("Κατασκευή με φέροντα οργανισμό", "1,00"),
         ("Φέρουσα τοιχοποιία χωρίς φέροντα οργανισμό", "0,95"),
         ("Πρόχειρη κατασκευή", "0,70"),
         ("Στέγη από λαμαρίνα ή παρόμοιο υλικό", "0,80"),
         ("Χωρίς κεντρική θέρμανση", "0,95"),
         ("Χωρίς ανελκυστήρα σε όροφο πάνω από τον 2ο", "0,90"),
         ("Συνιδιοκτησία σε αδιαίρετο", "0,90")],
        "Αντικειμενική αξία ακινήτου")
    assert n == 129, n
    return p


def form2_page2():
    p = Page(2, 2)
    p.section("ΤΙΜΗ ΖΩΝΗΣ")
    p.value_row(201, "Τιμή ζώνης του ακινήτου", unit="€ / τ.μ.")
    p.gap(2)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΠΡΟΣΟΨΗΣ", columns=True)
    p.mark_row(202, "Πρόσοψη σε έναν δρόμο", "1,00")
    p.mark_row(203, "Πρόσοψη σε δύο ή περισσότερους δρόμους", "1,08")
    p.mark_row(204, "Πρόσοψη σε πεζόδρομο ή δρόμο πλάτους κάτω των 4 μέτρων", "0,80")
    p.mark_row(205, "Πρόσοψη σε στοά", "0,70")
    p.mark_row(206, "Πρόσοψη σε εσωτερική στοά με βιτρίνα", "0,80")
    p.mark_row(207, "Χωρίς πρόσοψη και χωρίς βιτρίνα", "0,50")
    p.mark_row(208, "Πρόσοψη σε ακάλυπτο χώρο", "0,70")
    p.gap(50)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΟΡΟΦΟΥ - ΙΣΟΓΕΙΟ", columns=True)
    y = p.y
    p.rect(NUMBER_X, y + 3, NUMBER_W, BOX_H, fill="#eeeeee")
    p.text(NUMBER_X + NUMBER_W / 2, y + 17, "209", size=8, bold=True, anchor="middle")
    p.text(TEXT_X, y + 17, "ΣΕ ζώνης", size=8)
    p.box("qlSE1", 100, y + 3, 70, BOX_H, align="right")
    p.text(180, y + 17, "ΣΕ βιτρίνας", size=8)
    p.box("qlSE2", 250, y + 3, 70, BOX_H, align="right")
    p.text(330, y + 17, "ΣΕ βάθους", size=8)
    p.box("qlSE3", 392, y + 3, 70, BOX_H, align="right")
    p.text(VALUE_X - 6, y + 17, "Συντ.", size=8, anchor="end")
    p.box("ql209", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    p.mark_row(210, "Είσοδος από στοά ή από κοινόχρηστο χώρο", "0,80")
    p.gap(50)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΟΡΟΦΟΥ - ΥΠΟΓΕΙΟ", columns=True)
    y = p.y
    p.rect(NUMBER_X, y + 3, NUMBER_W, BOX_H, fill="#eeeeee")
    p.text(NUMBER_X + NUMBER_W / 2, y + 17, "211", size=8, bold=True, anchor="middle")
    p.text(TEXT_X, y + 17, "ΣΕ ζώνης", size=8)
    p.box("qlSE4", 100, y + 3, 70, BOX_H, align="right")
    p.text(VALUE_X - 6, y + 17, "Συντ.", size=8, anchor="end")
    p.box("ql211", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    y = p.y
    p.text(TEXT_X, y + 14, "Σε επικοινωνία με ισόγειο:  ΣΕ", size=8)
    p.box("qlSE5", 200, y, 70, BOX_H, align="right")
    p.text(280, y + 14, "Συντ.", size=8)
    p.box("qlSE6", 312, y, 70, BOX_H, align="right")
    p.y += 24
    y = p.y
    p.text(TEXT_X, y + 14, "Σε επικοινωνία με όροφο:  ΣΕ", size=8)
    p.box("qlSE7", 200, y, 70, BOX_H, align="right")
    p.text(280, y + 14, "Συντ.", size=8)
    p.box("qlSE8", 312, y, 70, BOX_H, align="right")
    p.y += 24
    p.mark_row(212, "Είσοδος από στοά ή από κοινόχρηστο χώρο", "0,80")
    # The upper floors' table has its cells where the printout circles them; its heading and
    # row sit right above it.
    target = 874 - 13 - 34 - 8 - ROW_H - 14 - 22
    assert p.y <= target, p.y
    p.y = target
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΟΡΟΦΟΥ - ΛΟΙΠΟΙ ΟΡΟΦΟΙ")
    p.note(["Ο συντελεστής λαμβάνεται από τον πίνακα, στη στήλη του ορόφου και στη γραμμή "
            "του ΣΕ της ζώνης· το κελί που εφαρμόζεται κυκλώνεται."])
    y = p.y
    p.rect(NUMBER_X, y + 3, NUMBER_W, BOX_H, fill="#eeeeee")
    p.text(NUMBER_X + NUMBER_W / 2, y + 17, "213", size=8, bold=True, anchor="middle")
    p.text(TEXT_X, y + 17, "ΣΕ ζώνης", size=8)
    p.box("qlSE9", 100, y + 3, 70, BOX_H, align="right")
    p.text(VALUE_X - 6, y + 17, "Συντ.", size=8, anchor="end")
    p.box("ql213", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    assert p.y <= 874 - 13 - 34 - 4, p.y
    floors = [[1.20, 1.25, 1.30, 1.35, 1.35], [1.35, 1.35, 1.30, 1.30, 1.35],
              [1.40, 1.35, 1.30, 1.30, 1.35], [1.45, 1.40, 1.35, 1.35, 1.35]]
    right, bottom = p.grid_table(
        "ΣΕ", ["1ος", "2ος", "3ος", "4ος", "5ος και άνω"], [226, 272, 318, 363, 429],
        ["έως 1,49", "1,50 - 2,99", "3,00 - 4,99", "5,00 +"], [874, 900, 926, 952],
        [[fmt(v) for v in row] for row in floors], left=100)
    p.y = bottom + 6
    return p


def form2_page3():
    p = Page(2, 3)
    p.section("ΕΠΙΦΑΝΕΙΑ ΖΩΝΗΣ ΒΙΤΡΙΝΑΣ (ΙΣΟΓΕΙΟ)")
    p.note(["Για ισόγειο κατάστημα, η επιφάνεια της ζώνης βιτρίνας (ΚΒ) είναι το διπλάσιο του "
            "τετραγώνου του μήκους πρόσοψης."])
    y = p.y
    p.text(TEXT_X, y + 14, "Μήκος πρόσοψης", size=8)
    p.box("qlKB1", 140, y, 80, BOX_H, align="right")
    p.text(230, y + 14, "ΚΒ = 2 ×", size=8)
    p.box("qlKB2", 282, y, 80, BOX_H, align="right")
    p.text(370, y + 14, "² =", size=8)
    p.box("qlKB3", 400, y, 110, BOX_H, bold=True, align="right")
    p.text(518, y + 14, "τ.μ.", size=8)
    p.y += 30
    p.section("ΕΠΙΦΑΝΕΙΑ ΚΥΡΙΩΝ ΧΩΡΩΝ")
    y = p.y
    p.text(TEXT_X, y + 14, "Επιφάνεια (Ε) κύριων χώρων, μειωμένη κατά 10% για μικτή επιφάνεια",
           size=8)
    p.box("qlE1", VALUE_X, y, VALUE_W, BOX_H, bold=True, align="right")
    p.y += 26
    y = p.y
    p.text(TEXT_X, y + 14, "α) Όταν Ε έως ΚΒ (ή όχι ισόγειο): επιφάνεια υπολογισμού = Ε", size=8)
    p.box("qlE2", VALUE_X, y, VALUE_W, BOX_H, bold=True, align="right")
    p.y += 26
    y = p.y
    p.text(TEXT_X, y + 14, "β) Όταν Ε μεγαλύτερη από ΚΒ: επιφάνεια υπολογισμού = ΚΒ + (Ε - ΚΒ) / 2",
           size=8)
    p.y += 22
    y = p.y
    p.box("qlKB4", TEXT_X, y, 90, BOX_H, align="right")
    p.text(140, y + 14, "+ (", size=8)
    p.box("qlE3", 160, y, 90, BOX_H, align="right")
    p.text(256, y + 14, "-", size=8)
    p.box("qlKB5", 266, y, 90, BOX_H, align="right")
    p.text(362, y + 14, ") / 2 =", size=8)
    p.box("qlE4", 400, y, 110, BOX_H, align="right")
    p.box("qlE5", VALUE_X, y, VALUE_W, BOX_H, bold=True, align="right")
    p.y += 30
    p.section("ΠΑΤΑΡΙ")
    y = p.y
    p.text(TEXT_X, y + 14, "Επιφάνεια παταριού", size=8)
    p.box("qlE6", 160, y, 90, BOX_H, align="right")
    p.text(256, y + 14, "× 0,30 =", size=8)
    p.box("qlE7", 310, y, 110, BOX_H, align="right")
    p.box("qlE8", VALUE_X, y, VALUE_W, BOX_H, bold=True, align="right")
    p.y += 30
    p.section("ΣΥΝΟΛΙΚΗ ΕΠΙΦΑΝΕΙΑ", columns=True)
    y = p.y
    p.row_frame(214, "Επιφάνεια υπολογισμού του ακινήτου")
    p.box("qlE9", 400, y + 3, 110, BOX_H, align="right")
    p.box("ql214", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    p.mark_row(215, "Τοιχοποιία μεγάλου πάχους (μείωση της επιφάνειας)", "0,90")
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ", columns=True)
    p.mark_row(216, "Επιφάνεια έως 25 τ.μ.", "1,10")
    p.mark_row(217, "Επιφάνεια από 25,01 έως 50 τ.μ.", "1,05")
    p.mark_row(218, "Επιφάνεια από 50,01 έως 100 τ.μ.", "1,00")
    p.mark_row(219, "Επιφάνεια από 100,01 έως 200 τ.μ.", "0,90")
    p.mark_row(220, "Επιφάνεια από 200,01 έως 300 τ.μ.", "0,85")
    p.mark_row(221, "Επιφάνεια άνω των 300 τ.μ.", "0,80")
    return p


def form2_page4():
    p = Page(2, 4)
    n = building_tail(
        p, 222, "ql222", "Παλαιότητα κτιρίου από την έκδοση της οικοδομικής άδειας",
        [("Διατηρητέο κτίριο", "0,80"), ("Ακίνητο υπό απαλλοτρίωση", "0,75")],
        "Συντελεστής δαπάνης επισκευής",
        ("Αποπερατωμένο κτίριο", ["Ημιτελές κτίριο: συντελεστής αποπεράτωσης"]),
        [("Κατασκευή με φέροντα οργανισμό", "1,00"),
         ("Φέρουσα τοιχοποιία χωρίς φέροντα οργανισμό", "0,95"),
         ("Πρόχειρη κατασκευή", "0,70"),
         ("Στέγη από λαμαρίνα ή παρόμοιο υλικό", "0,80"),
         ("Χωρίς κεντρική θέρμανση", "0,95"),
         ("Χωρίς ανελκυστήρα σε όροφο πάνω από τον 2ο", "0,90"),
         ("Με κεντρικό κλιματισμό", "1,10"),
         ("Συνιδιοκτησία σε αδιαίρετο", "0,90")],
        "Αντικειμενική αξία ακινήτου")
    assert n == 237, n
    return p


def form3_page2():
    p = Page(3, 2)
    p.section("ΤΙΜΗ ΟΙΚΟΠΕΔΟΥ")
    y = p.y
    p.text(TEXT_X, y + 14, "Τιμή ζώνης", size=8)
    p.box("qlTZ1", 120, y, 90, BOX_H, align="right")
    p.text(220, y + 14, "Τιμή ΣΑΟ", size=8)
    p.box("qlSAO1", 280, y, 80, BOX_H, align="right")
    p.text(370, y + 14, "ΤΟ", size=8)
    p.box("qlTO1", 392, y, 90, BOX_H, align="right")
    p.text(492, y + 14, "ΣΕ", size=8)
    p.box("qlSE1", 512, y, 60, BOX_H, align="right")
    p.text(580, y + 14, "Κ", size=8)
    p.box("qlK1", 594, y, 60, BOX_H, align="right")
    p.y += 26
    p.value_row(301, "Συντελεστής οικοπέδου (ΣΟ)")
    p.gap(4)
    p.section("ΔΙΑΦΟΡΑ ΤΙΜΗΣ ΟΙΚΟΠΕΔΟΥ (ΔΤΟ)")
    y = p.y
    p.text(TEXT_X, y + 14, "α) Όταν ΣΕ = 1:  ΔΤΟ = ΤΟ =", size=8)
    p.box("qlTO2", 230, y, 110, BOX_H, align="right")
    p.y += 26
    y = p.y
    p.text(TEXT_X, y + 14, "β) Όταν ΣΕ > 1:  ΔΤΟ = ΤΟ + ΤΟ / Τιμή ΣΑΟ × Κ × (ΣΕ - 1)", size=8)
    p.y += 22
    y = p.y
    p.box("qlTO3", TEXT_X, y, 80, BOX_H, align="right")
    p.text(128, y + 14, "+", size=8)
    p.box("qlTO4", 140, y, 80, BOX_H, align="right")
    p.text(226, y + 14, "/", size=8)
    p.box("qlSAO2", 236, y, 70, BOX_H, align="right")
    p.text(312, y + 14, "×", size=8)
    p.box("qlK2", 324, y, 56, BOX_H, align="right")
    p.text(386, y + 14, "×", size=8)
    p.box("qlSE2", 398, y, 56, BOX_H, align="right")
    p.text(460, y + 14, "=", size=8)
    p.box("qlTO5", 474, y, 100, BOX_H, align="right")
    p.y += 28
    y = p.y
    p.row_frame(302, "Διαφορά τιμής οικοπέδου (ΔΤΟ)")
    p.box("qlDTO", 400, y + 3, 110, BOX_H, align="right")
    p.box("ql302", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΠΡΟΣΟΨΗΣ", columns=True)
    p.mark_row(303, "Πρόσοψη σε έναν δρόμο", "1,00")
    p.mark_row(304, "Πρόσοψη σε δύο ή περισσότερους δρόμους", "1,08")
    p.mark_row(305, "Πρόσοψη σε πεζόδρομο ή δρόμο πλάτους κάτω των 4 μέτρων", "0,80")
    p.mark_row(306, "Χωρίς πρόσοψη σε δρόμο", "0,70")
    p.gap(4)
    p.section("ΕΠΙΦΑΝΕΙΑ ΟΙΚΟΠΕΔΟΥ")
    p.note(["Η επιφάνεια έως το τριπλάσιο του τετραγώνου του μήκους πρόσοψης (ΚΒ) λογίζεται "
            "ολόκληρη, η υπόλοιπη κατά το ήμισυ."])
    y = p.y
    p.text(TEXT_X, y + 14, "Μήκος πρόσοψης", size=8)
    p.box("qlKB1", 140, y, 80, BOX_H, align="right")
    p.text(230, y + 14, "ΚΒ = 3 ×", size=8)
    p.box("qlKB2", 282, y, 80, BOX_H, align="right")
    p.text(370, y + 14, "² =", size=8)
    p.box("qlKB3", 400, y, 110, BOX_H, bold=True, align="right")
    p.y += 26
    y = p.y
    p.text(TEXT_X, y + 14, "Επιφάνεια οικοπέδου (Ε)", size=8)
    p.box("qlEpifania", 200, y, 110, BOX_H, bold=True, align="right")
    p.y += 26
    y = p.y
    p.row_frame(307, "α) Όταν Ε έως ΚΒ: επιφάνεια υπολογισμού = Ε")
    p.box("qlE1", 400, y + 3, 110, BOX_H, align="right")
    p.box("ql307", VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    p.row_frame(308, "β) Όταν Ε μεγαλύτερη από ΚΒ: επιφάνεια υπολογισμού = ΚΒ + (Ε - ΚΒ) / 2")
    p.box("ql308", VALUE_X, p.y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    y = p.y
    p.box("qlKB4", TEXT_X, y, 90, BOX_H, align="right")
    p.text(140, y + 14, "+ (", size=8)
    p.box("qlE2", 160, y, 90, BOX_H, align="right")
    p.text(256, y + 14, "-", size=8)
    p.box("qlKB5", 266, y, 90, BOX_H, align="right")
    p.text(362, y + 14, ") / 2 =", size=8)
    p.box("qlE3", 400, y, 110, BOX_H, align="right")
    p.y += 28
    return p


def form3_page3():
    p = Page(3, 3)
    p.section("ΕΙΔΙΚΕΣ ΠΕΡΙΠΤΩΣΕΙΣ ΟΙΚΟΠΕΔΟΥ", columns=True)
    p.mark_row(309, "Οικόπεδο σε ζώνη απαλλοτρίωσης ή ρυμοτομίας", "0,60")
    p.mark_row(310, "Οικόπεδο με διατηρητέο κτίριο", "0,80")
    p.mark_row(311, "Οικόπεδο μη άρτιο και μη οικοδομήσιμο", "0,80")
    p.mark_row(312, "Οικόπεδο με δουλεία διέλευσης", "0,90")
    p.mark_row(313, "Οικόπεδο σε αρχαιολογικό χώρο", "0,70")
    p.gap(4)

    def built_block(first, second, third, fourth, area, k2, k3, k4, row, row_a, title, columns):
        p.section(title)
        y = p.y
        p.text(TEXT_X, y + 14, columns[0], size=8)
        p.box(first, 150, y, 80, BOX_H, align="right")
        p.text(240, y + 14, columns[1], size=8)
        p.box(second, 330, y, 80, BOX_H, align="right")
        p.text(420, y + 14, "ΣΕ", size=8)
        p.box(third, 440, y, 56, BOX_H, align="right")
        p.text(506, y + 14, columns[2], size=8)
        p.box(fourth, 600, y, 80, BOX_H, align="right")
        p.y += 26
        y = p.y
        p.text(TEXT_X, y + 14, "Επιφάνεια οικοπέδου", size=8)
        p.box(area, 150, y, 80, BOX_H, align="right")
        p.y += 26
        y = p.y
        p.text(TEXT_X, y + 14, "Συντελεστές:  α)", size=8)
        p.box(k2, 150, y, 80, BOX_H, align="right")
        p.text(240, y + 14, "β)", size=8)
        p.box(k3, 260, y, 80, BOX_H, align="right")
        p.text(350, y + 14, "ΣΕ - 1 =", size=8)
        p.box(k4, 400, y, 70, BOX_H, align="right")
        p.text(480, y + 14, "Συντ.", size=8)
        p.box(row_a, 510, y, 80, BOX_H, align="right")
        p.y += 26
        p.value_row(row, "Συντελεστής υπολοίπου συντελεστή δόμησης")
        p.gap(6)

    built_block("qlK11", "qlK12", "qlK13", "qlk14", "qlK21", "qlK22", "qlK23", "qlK24", 314,
                "ql314A", "ΥΠΟΛΟΙΠΟ ΣΥΝΤΕΛΕΣΤΗ ΔΟΜΗΣΗΣ - ΚΤΙΣΜΑ ΣΕ ΟΡΟΦΟΥΣ",
                ["Επιφ. ορόφων", "Επιφ. ισογείου", "Επιφ. υπογείου"])
    built_block("qlK31", "qlK32", "qlK33", "qlK34", "qlK41", "qlK42", "qlK43", "qlK44", 315,
                "ql315A", "ΥΠΟΛΟΙΠΟ ΣΥΝΤΕΛΕΣΤΗ ΔΟΜΗΣΗΣ - ΚΤΙΣΜΑ ΣΕ ΙΣΟΓΕΙΟ",
                ["Επιφ. ορόφων", "Επιφ. ισογείου", "Επιφ. υπογείου"])
    return p


def form3_page4():
    p = Page(3, 4)
    p.section("ΛΟΙΠΟΙ ΣΥΝΤΕΛΕΣΤΕΣ ΟΙΚΟΠΕΔΟΥ", columns=True)
    p.mark_row(316, "Συνιδιοκτησία σε αδιαίρετο", "0,90")
    p.gap(4)
    p.section("ΚΑΘΕΤΗ ΙΔΙΟΚΤΗΣΙΑ")
    y = p.y
    p.text(TEXT_X, y + 14, "Επιφάνεια κάθετης ιδιοκτησίας", size=8)
    p.box("qlK51", 220, y, 90, BOX_H, align="right")
    p.text(320, y + 14, "Επιφάνεια οικοπέδου", size=8)
    p.box("qlK61", 430, y, 90, BOX_H, align="right")
    p.y += 26
    p.value_row(317, "Συντελεστής κάθετης ιδιοκτησίας")
    p.gap(4)
    p.section("ΔΙΚΑΙΩΜΑ ΥΨΟΥΝ (ΑΕΡΑΣ)", columns=True)
    p.mark_row(318, "Μεταβίβαση δικαιώματος υψούν", "0,15")
    p.value_row(319, "Συντελεστής δικαιώματος υψούν")
    p.gap(6)
    p.section("ΑΞΙΑ ΟΙΚΟΠΕΔΟΥ")
    p.value_row(320, "Αντικειμενική αξία οικοπέδου", unit="€")
    return p


def auxiliary_page(form, first, positions, nothing_row, rows, extra):
    """Page 2 of the storage room and parking space forms."""
    p = Page(form, 2)
    n = first
    p.section("ΤΙΜΗ ΖΩΝΗΣ ΚΑΙ ΘΕΣΗ", columns=True)
    y = p.y
    p.value_row(n, "Τιμή ζώνης του ακινήτου", unit="€ / τ.μ.")
    y = p.y
    p.text(TEXT_X, y + 14, "Συντελεστής εμπορικότητας (ΣΕ) της ζώνης", size=8)
    p.box("qlSE", 300, y, 70, BOX_H, align="right")
    p.y += 26
    n += 1
    positions(p)
    nothing_row(p)
    p.gap(4)
    p.section("ΕΠΙΦΑΝΕΙΑ ΚΑΙ ΠΑΛΑΙΟΤΗΤΑ", columns=True)
    p.value_row(rows["area"], "Επιφάνεια του χώρου", unit="τ.μ.")
    y = p.y
    p.row_frame(rows["age"], "Παλαιότητα κτιρίου")
    p.text(400, y + 17, "Έτη:", size=8, anchor="end")
    p.box("qlPalaiotita", 406, y + 3, 80, BOX_H, bold=True, align="center")
    p.box("ql%d" % rows["age"], VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
    p.y += ROW_H
    p.gap(4)
    p.section("ΕΙΔΙΚΕΣ ΠΕΡΙΠΤΩΣΕΙΣ", columns=True)
    p.mark_row(rows["age"] + 1, "Διατηρητέο κτίριο", "0,80")
    p.mark_row(rows["age"] + 2, "Ακίνητο υπό απαλλοτρίωση", "0,75")
    p.value_row(rows["age"] + 3, "Συντελεστής δαπάνης επισκευής")
    p.gap(4)
    p.section("ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ", columns=True)
    c = rows["age"] + 4
    p.mark_row(c, "Αποπερατωμένο κτίριο", "1,00")
    p.mark_row(c + 1, "Ημιτελές: μόνο φέρων οργανισμός", "0,80")
    p.mark_row(c + 2, "Ημιτελές: φέρων οργανισμός και τοιχοποιία", "0,85")
    p.mark_row(c + 3, "Ημιτελές: χωρίς τελικές εργασίες", "0,90")
    p.gap(4)
    p.section("ΛΟΙΠΟΙ ΣΥΝΤΕΛΕΣΤΕΣ", columns=True)
    for number, (text, coefficient) in zip(range(rows["other"], rows["other"] + 5), extra):
        p.mark_row(number, text, coefficient)
    p.gap(6)
    p.section("ΑΞΙΑ ΑΚΙΝΗΤΟΥ")
    p.value_row(rows["value"], "Αντικειμενική αξία", unit="€")
    return p


def form4_page2():
    def positions(p):
        p.section("ΘΕΣΗ ΑΠΟΘΗΚΗΣ")
        for n, (text, first, second) in enumerate([
                ("Στο υπόγειο", "qlSE1", "qlSE2"), ("Στο ισόγειο", "qlSE3", "qlSE4"),
                ("Σε όροφο", "qlSE5", "qlSE6"), ("Στο δώμα", "qlSE7", "qlSE8")]):
            y = p.y
            p.row_frame(402 + n, text)
            p.text(250, y + 17, "ΣΕ", size=8)
            p.box(first, 270, y + 3, 60, BOX_H, align="right")
            p.text(340, y + 17, "Συντ.", size=8)
            p.box(second, 372, y + 3, 70, BOX_H, align="right")
            p.box("ql%d" % (402 + n), VALUE_X, y + 3, VALUE_W, BOX_H, bold=True, align="right")
            p.y += ROW_H

    def nothing(p):
        p.mark_row(406, "Αποθήκη σε ανεξάρτητο βοηθητικό κτίσμα", "0,15")

    return auxiliary_page(4, 401, positions, nothing,
                          {"area": 407, "age": 409, "value": 423, "other": 418},
                          [("Κατασκευή με φέροντα οργανισμό", "1,00"),
                           ("Φέρουσα τοιχοποιία χωρίς φέροντα οργανισμό", "0,95"),
                           ("Πρόχειρη κατασκευή", "0,70"),
                           ("Στέγη από λαμαρίνα ή παρόμοιο υλικό", "0,80"),
                           ("Συνιδιοκτησία σε αδιαίρετο", "0,90")])


def form5_page2():
    def positions(p):
        p.section("ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ", columns=True)
        p.value_row(502, "Κλειστή ή στεγασμένη θέση στάθμευσης (υπόγειο, ισόγειο, όροφος)")

    def nothing(p):
        p.mark_row(503, "Ανοιχτή θέση στάθμευσης σε ακάλυπτο χώρο", "0,10")
        p.mark_row(504, "Θέση στάθμευσης σε δώμα", "0,15")

    return auxiliary_page(5, 501, positions, nothing,
                          {"area": 505, "age": 506, "value": 519, "other": 514},
                          [("Κατασκευή με φέροντα οργανισμό", "1,00"),
                           ("Φέρουσα τοιχοποιία χωρίς φέροντα οργανισμό", "0,95"),
                           ("Πρόχειρη κατασκευή", "0,80"),
                           ("Στέγη από λαμαρίνα ή παρόμοιο υλικό", "0,80"),
                           ("Συνιδιοκτησία σε αδιαίρετο", "0,90")])


def main():
    pages = [owner_page(form) for form in range(1, 6)]
    pages += [form1_page2(), form1_page3(), form2_page2(), form2_page3(), form2_page4(),
              form3_page2(), form3_page3(), form3_page4(), form4_page2(), form5_page2()]
    stems = sorted(page.write() for page in pages)
    with open(os.path.join(HERE, "printing_pages.qrc"), "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/printing/pages">\n')
        for stem in stems:
            for extension in ("json", "svg"):
                out.write("    <file>%s.%s</file>\n" % (stem, extension))
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
