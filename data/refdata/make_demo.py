#!/usr/bin/env python3
"""Writes the demonstration reference source of this folder (DBCnst11/, DBCnst16/, DBCnst22/,
Rules/). The names of regions and municipalities are real; every code, price, street and block
is invented for demonstration and is not an official value. Run from any folder:
    python3 data/refdata/make_demo.py
"""
import csv
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))

# ASCode, region, regional unit, municipality, community, settlement, program code, base price,
# special-ΣΟ marker of its zones (0: plain ΣΟ), special ΣΑΟ designations of its own.
AREAS = [
    (1, "ΑΤΤΙΚΗΣ", "ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ", "ΑΘΗΝΑΙΩΝ", "ΑΘΗΝΑΙΩΝ", "ΑΘΗΝΑ", 101, 2400, 0, []),
    (2, "ΑΤΤΙΚΗΣ", "ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ", "ΑΘΗΝΑΙΩΝ", "ΑΘΗΝΑΙΩΝ", "ΚΥΨΕΛΗ", 101, 1800, 0, []),
    (94, "ΚΕΝΤΡΙΚΗΣ ΜΑΚΕΔΟΝΙΑΣ", "ΘΕΣΣΑΛΟΝΙΚΗΣ", "ΘΕΣΣΑΛΟΝΙΚΗΣ", "ΘΕΣΣΑΛΟΝΙΚΗΣ", "ΘΕΣΣΑΛΟΝΙΚΗ",
     194, 2000, 0, []),
    (97, "ΑΤΤΙΚΗΣ", "ΠΕΙΡΑΙΩΣ", "ΠΕΙΡΑΙΩΣ", "ΠΕΙΡΑΙΩΣ", "ΠΕΙΡΑΙΑΣ", 197, 1900, 0, []),
    (24, "ΔΥΤΙΚΗΣ ΕΛΛΑΔΑΣ", "ΑΧΑΪΑΣ", "ΠΑΤΡΕΩΝ", "ΠΑΤΡΕΩΝ", "ΠΑΤΡΑ", 224, 1300, -1, []),
    (58, "ΚΡΗΤΗΣ", "ΗΡΑΚΛΕΙΟΥ", "ΗΡΑΚΛΕΙΟΥ", "ΗΡΑΚΛΕΙΟΥ", "ΗΡΑΚΛΕΙΟ", 258, 1400, 0, ["XXIIα"]),
    (41, "ΘΕΣΣΑΛΙΑΣ", "ΛΑΡΙΣΑΣ", "ΛΑΡΙΣΑΙΩΝ", "ΛΑΡΙΣΑΙΩΝ", "ΛΑΡΙΣΑ", 241, 1200, 0, ["XXXV*"]),
    (187, "ΗΠΕΙΡΟΥ", "ΙΩΑΝΝΙΝΩΝ", "ΙΩΑΝΝΙΤΩΝ", "ΙΩΑΝΝΙΤΩΝ", "ΙΩΑΝΝΙΝΑ", 287, 1100, 0,
     ["XXXV", "D12"]),
    (1440, "ΝΟΤΙΟΥ ΑΙΓΑΙΟΥ", "ΜΥΚΟΝΟΥ", "ΜΥΚΟΝΟΥ", "ΜΥΚΟΝΟΥ", "ΜΥΚΟΝΟΣ", 1440, 3000, -2, []),
    (768, "ΝΟΤΙΟΥ ΑΙΓΑΙΟΥ", "ΘΗΡΑΣ", "ΘΗΡΑΣ", "ΘΗΡΑΣ", "ΟΙΑ", 768, 2800, -2, []),
    (145, "ΙΟΝΙΩΝ ΝΗΣΩΝ", "ΚΕΡΚΥΡΑΣ", "ΚΕΝΤΡΙΚΗΣ ΚΕΡΚΥΡΑΣ ΚΑΙ ΔΙΑΠΟΝΤΙΩΝ ΝΗΣΩΝ", "ΚΕΡΚΥΡΑΙΩΝ",
     "ΚΕΡΚΥΡΑ", 345, 1500, -5, []),
    (1315, "ΠΕΛΟΠΟΝΝΗΣΟΥ", "ΑΡΓΟΛΙΔΑΣ", "ΝΑΥΠΛΙΕΩΝ", "ΝΑΥΠΛΙΕΩΝ", "ΝΑΥΠΛΙΟ", 1315, 1600, -9, []),
    (16250, "ΑΝΑΤΟΛΙΚΗΣ ΜΑΚΕΔΟΝΙΑΣ ΚΑΙ ΘΡΑΚΗΣ", "ΚΑΒΑΛΑΣ", "ΚΑΒΑΛΑΣ", "ΚΑΒΑΛΑΣ", "ΚΑΒΑΛΑ",
     1625, 1000, 0, ["XXXV"]),
]

# The sets and the factor of their prices over the base price.
SETS = [("DBCnst11", "Zones.csv", 0.85), ("DBCnst16", "Zones.csv", 1.0),
        ("DBCnst16", "Zones_2018.csv", 1.05), ("DBCnst22", "Zones.csv", 1.15)]

# Plain zones: name, price factor, ΣΕ ×100, linear mark. Β and Δ cost the same (ΣΕ decides);
# Ε costs as much as Α with the same ΣΕ (the block zone is kept).
PLAIN_ZONES = [("Α", 1.0, 100, ""), ("Β", 1.2, 110, ""), ("Γ", 0.8, 100, ""),
               ("Δ", 1.2, 120, ""), ("Ε", 1.0, 100, ""), ("ΣΤ", 0.9, 105, ""),
               ("ΚΕ", 1.5, 130, ""), ("Λ1", 1.4, 115, "Ν"), ("Λ2", 0.7, 100, "N")]
# Side designations: a zone row whose name tells which zones the side carries.
DESIGNATIONS = ["——$Β", "Γ$——", "Α&Β", "Α$Β$Γ", "Β$Γ$Δ", "Δ$Ε"]

SAO = {"XII": 80, "XVIII": 120, "XXIV": 240, "XXXII": 320, "XXXIV": 360, "XL": -5,
       "XXIIα": 0, "XXXV*": 0, "XXXV": 0, "D12": 0}
SAO_CODES = {name: code for code, name in enumerate(SAO, start=1)}

STREETS = ["ΕΘΝΙΚΗΣ ΑΝΤΙΣΤΑΣΕΩΣ", "ΕΛΕΥΘΕΡΙΟΥ ΒΕΝΙΖΕΛΟΥ", "28ΗΣ ΟΚΤΩΒΡΙΟΥ", "ΑΓ. ΝΙΚΟΛΑΟΥ",
           "ΚΑΠΟΔΙΣΤΡΙΟΥ", "Κ' ΠΑΡΟΔΟΣ ΚΟΡΑΗ", "ΠΛ. ΔΗΜΑΡΧΕΙΟΥ (ΠΕΖΟΔΡΟΜΟΣ)", "125"]


def rounded(value):
    return int(round(value / 50.0)) * 50


def zone_codes():
    """The same zone codes in every set, so one block table serves each zone table."""
    codes = {}
    code = 1
    for area in AREAS:
        for name, *_ in PLAIN_ZONES:
            codes[(area[0], name)] = code
            code += 1
        for name in DESIGNATIONS + ["001Α#Β", "094ΣΤ"]:
            codes[(area[0], name)] = code
            code += 1
    return codes


def special_price(as_code, name, factor_name):
    """Prices chosen to reach the grid edges: 7600 lies in the axis gap, 12000 past its end."""
    if as_code == 97 and name == "ΣΤ" and factor_name == "DBCnst16/Zones.csv":
        return 7600
    if as_code == 1 and name == "ΚΕ" and factor_name == "DBCnst22/Zones.csv":
        return 12000
    return None


def write_csv(path, header, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as handle:
        writer = csv.writer(handle, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)


def zone_rows(set_folder, file_name, factor, codes):
    rows = []
    for area in AREAS:
        as_code, base, marker = area[0], area[7], area[8]
        for index, (name, price_factor, se, linear) in enumerate(PLAIN_ZONES):
            price = special_price(as_code, name, set_folder + "/" + file_name)
            price = price or rounded(base * price_factor * factor)
            so, tso = 80 + 5 * index, 0
            if name == "Ε":
                so = 0  # read as 0.70 once a frontage is ticked
            if marker and name in ("Α", "Β", "Γ", "Δ"):
                so, tso = marker, (3 if marker == -2 else 0)
            rows.append([as_code, name, codes[(as_code, name)], linear, price, se, so, tso])
        for name in DESIGNATIONS + ["001Α#Β", "094ΣΤ"]:
            rows.append([as_code, name, codes[(as_code, name)], "", rounded(base * factor), 100,
                         80, 0])
    return rows


def blocks_of(as_code, codes):
    """Five blocks per area, each exercising a different part of the frontage rules."""
    z = lambda name: codes[(as_code, name)]
    s = SAO_CODES
    own = [a for a in AREAS if a[0] == as_code][0][9]
    first_sao = s[own[0]] if own else s["XII"]
    foreign = z("001Α#Β") if as_code != 1 else z("094ΣΤ")
    # F3..F8 road codes, F9 block zone, F10..F15 side zones, F16..F21 side coefficients,
    # F22..F27 first ΣΑΟ, F28..F33 second ΣΑΟ.
    blocks = [
        # Plain block: single zones, one side coefficient, a second ΣΑΟ on side 2.
        (1, [1, 2, 3, 4, 0, 0], z("Α"), [z("Β"), z("Α"), z("Γ"), 0, 0, 0], [0, 120, 0, 0, 0, 0],
         [first_sao, s["XVIII"], s["XII"], s["XXIV"], 0, 0], [0, s["XXIV"], 0, 0, 0, 0]),
        # Linear zone, split designations (two and three zones), a negative side coefficient
        # (1.5 and 1.2 on the two sides of the axis) and a side without ΣΑΟ.
        (2, [1, 5, 2, 6, 0, 0], z("Α"), [z("Λ1"), z("——$Β"), z("Α$Β$Γ"), z("Α&Β"), 0, 0],
         [0, -1512, 0, 0, 0, 0], [s["XII"], s["XVIII"], s["XXIV"], 0, 0, 0],
         [s["XVIII"], 0, 0, 0, 0, 0]),
        # The searched street on two sides; a street that is a block number; equal prices.
        (3, [1, 8, 1, 7, 0, 0], z("Ε"), [z("Δ"), z("Β"), z("Γ$——"), z("Λ2"), 0, 0],
         [0, 0, 135, 0, 0, 0], [s["XII"], s["XII"], s["XXXII"], s["XL"], 0, 0],
         [0, 0, 0, 0, 0, 0]),
        # Six sides, four-entry split, a zone of another area code.
        (4, [2, 3, 4, 5, 6, 7], z("Γ"), [z("Β$Γ$Δ"), z("Δ$Ε"), foreign, z("ΣΤ"), z("ΚΕ"), z("Α")],
         [110, 0, -1812, 0, 0, 0], [s["XVIII"], s["XXIV"], s["XII"], s["XXXIV"], s["XII"], s["XII"]],
         [s["XII"], s["XXXII"], 0, 0, 0, 0]),
        # Corner block of two streets with the dearer zones.
        (42, [3, 4, 0, 0, 0, 0], z("ΚΕ"), [z("ΚΕ"), z("ΣΤ"), 0, 0, 0, 0], [0, 0, 0, 0, 0, 0],
         [s["XXIV"], s["XXXII"], 0, 0, 0, 0], [s["XXXII"], 0, 0, 0, 0, 0]),
    ]
    rows = []
    for code, roads, block_zone, zones, coefficients, first, second in blocks:
        rows.append([as_code, code] + roads + [block_zone] + zones + coefficients + first + second)
    return rows


TSAO_AXIS = [20, 50, 150, 200, 300, 400, 500, 600, 700, 800, 1000, 1200, 1400, 1600, 1800, 1900,
             2000, 2100, 2300, 2400, 2500, 2600, 2800, 3000, 3300, 3600, 4200, 4800, 5400]
SE_AXIS = list(range(100, 401, 10)) + [420, 440, 460, 480, 500, 550, 600, 650, 700, 750, 800, 900]
PRICE_AXIS = list(range(300, 7401, 100)) + list(range(7800, 11601, 100))


def coefficient_file_text():
    """Smooth made-up grids: ΤΟ rises with Τ.Ζ. and Τ.Σ.Α.Ο., Κ with ΣΕ (and a little with
    Τ.Σ.Α.Ο.). The same formulas as the full-scale generator of korvel-refdata synth."""
    lines = ["{BEGIN TO}"]
    for price in PRICE_AXIS:
        lines.append("".join("%8.3f" % (t / 1000.0 * (0.25 + 0.0001 * price) + 0.002 * price / 100.0)
                             for t in TSAO_AXIS))
    lines += ["{END TO}", "{BEGIN K}"]
    for se in SE_AXIS:
        lines.append("".join("%4.2f " % (1.0 + 0.06 * (se - 100) / 100.0 + 0.01 * t / 1000.0)
                             for t in TSAO_AXIS))
    lines.append("{END K}")
    return "\n".join(lines) + "\n"


# The special Σ.Α.Ο. catalogue. Families 2 and 3 and the area bands of area codes 16, 108, 377,
# 421, 10074, 10083 and 10116 follow the official rules; every other membership, family, text
# and value is a demonstration of the format, to be replaced by the official catalogue.
SAO_MEMBERS = {
    "D1": [187, 281, 282, 518], "D2": [10314, 165, 166, 350, (10001, 10050)],
    "D3": [16, 108, 377, 421, 501, 516], "D4": [300, 511, 512, 513],
    "D5": [514, 515, 517, 10074, 10083], "D6": [326, 416, 48, 75, 10116], "D7": [48, 10116],
    "D8": [10084, 10101, 10116], "D9": [10116, 104, 106],
}
# Area bands: (area codes, key, family, thresholds, values); -1 is the computed band 100 / S.
SAO_BANDS = [
    ((10314, 10314), "D2", 2, [1000, 2000], [0.6, 0.8, 1.2]),
    ((10001, 10050), "D2", 2, [1000, 2000], [0.6, 0.8, 1.2]),
    ((16, 16), "D", 3, [100, 200, 300], [1.6, 1.2, 1.0, 0.8]),
    ((108, 108), "D", 3, [200], [0.8, 0.6]),
    ((377, 377), "D", 3, [500], [1.2, 0.8]),
    ((421, 421), "D", 3, [300], [0.8, 0.7]),
    ((10074, 10074), "D", 9, [150], [1.2, 0.8]),
    ((10083, 10083), "D", 9, [100, 200, 600], [1.4, 1.0, 0.6, 0.5]),
    ((10116, 10116), "D6", 9, [100, 125], [1.0, -1, 0.8]),
    ((10116, 10116), "D7", 9, [100, 250], [1.0, -1, 0.4]),
    ((10116, 10116), "D8", 9, [100, 3334], [1.0, -1, 0.03]),
    ((10116, 10116), "D9", 9, [100, 1000], [1.0, -1, 0.1]),
]
NONE_ABOVE = "Το οικόπεδο δεν ανήκει σε καμμία από τις παραπάνω περιπτώσεις"
SMALL_FLOORS = ["Το οικόπεδο έχει εμβαδό μικρότερο των 150 τ.μ. και η",
                "συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 120 τ.μ."]
# Cases answered by choices: (area codes, key, family, extra field, gb1 caption,
# gb1 choices, pn2 lines, pn2 choices); a choice is (text, value).
SAO_CHOICES = [
    ((262, 262), "*", 1, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στο κεντρικό τμήμα του οικισμού", 1.0),
      ("Το οικόπεδο βρίσκεται στο υπόλοιπο τμήμα του οικισμού", 0.6)]),
    ((300, 300), "D4", 4, "", "", [], [],
     [("Το οικόπεδο ανήκει στον Τομέα Α", 1.0), ("Το οικόπεδο ανήκει στον Τομέα B", 0.8)]),
    ((281, 281), "D1", 5, "", "", [], [],
     [("Το οικόπεδο προέρχεται από διανομή του Υπουργείου Γεωργίας", 0.4), (NONE_ABOVE, 0.8)]),
    ((282, 282), "D1", 5, "", "", [], [],
     [("Το οικόπεδο βρίσκεται σε δρόμο με πλάτος μικρότερο των 8μ.", 0.6), (NONE_ABOVE, 0.9)]),
    ((326, 326), "D6", 6, "", "Το οικόπεδο ανήκει :", [("ΤΟΜΕΑΣ Α", 1.2), ("ΤΟΜΕΑΣ Β", 0.9)],
     [], []),
    ((416, 416), "D6", 6, "", "Το οικόπεδο ανήκει :", [("ΤΟΜΕΑΣ Α", 1.1), ("ΤΟΜΕΑΣ Β", 0.8)],
     [], []),
    ((75, 75), "D6", 6, "", "Το οικόπεδο ανήκει :", [("ΤΟΜΕΑΣ Α", 1.0), ("ΤΟΜΕΑΣ Β", 0.7)],
     [], []),
    ((48, 48), "D", 6, "", "", [],
     ["Το οικόπεδο είναι εντός των ορίων του πυκνοδομημένου τμήματος,είναι"],
     [("Το οικόπεδο εμπίπτει στο πυκνοδομημένο τμήμα του οικισμού", 1.0),
      (NONE_ABOVE, 0.7)]),
    ((165, 165), "D2", 7, "", "", [], [],
     [("Το οικόπεδο προορίζεται για κοινής ωφέλειας ή ξενοδοχείο", 0.6), (NONE_ABOVE, 0.8)]),
    ((350, 350), "D2", 7, "", "", [], [],
     [("Το οικόπεδο προορίζεται για ανέγερση εμπορικού καταστήματος", 1.0), (NONE_ABOVE, 0.7)]),
    ((166, 166), "D2", 7, "", "", [],
     ["Το οικόπεδο είναι χώρος τουριστικών εγκαταστάσεων  ή", "αμιγούς επαγγελματικής χρήσης."],
     [("Ναι", 0.5), ("Όχι", 0.8)]),
    ((10084, 10084), "D8", 8, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ I", 1.0), ("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ II", 0.8),
      ("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ ΙΙΙ", 0.6)]),
    ((10101, 10101), "D8", 8, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στους ΤΟΜΕΙΣ Ι ή ΙΙ", 0.9),
      ("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ ΙΙΙ", 0.6)]),
    ((41, 41), "XXXV*", 9, "", "", [], SMALL_FLOORS, [("Ναι", 1.6), ("Όχι", 1.2)]),
    ((187, 187), "XXXV", 9, "", "", [], SMALL_FLOORS, [("Ναι", 1.4), ("Όχι", 1.0)]),
    ((187, 187), "D", 9, "", "", [],
     ["Το οικόπεδο υπήρχε την 10.3.82, έχει εμβαδό μικρότερο",
      "των 150 τμ αφου αφαιρεθεί η εισφορά σε γή και συνολική",
      "συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 120 τ.μ."],
     [("Ναι", 1.2), ("Όχι", 0.8)]),
    ((190, 190), "XXXII", 9, "", "", [], [],
     [("Οικόπεδα μικρότερα των 150 τμ που υπήρχαν πριν την 10/3/1982", 1.6),
      ("και μετά την 10/3/1982", 1.2), ("Οικόπεδα που δεν ανήκουν σε καμμία από τις πιό πάνω "
                                        "περιπτώσεις", 0.8)]),
    ((190, 190), "XXXIV", 9, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ Β1", 1.4), ("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ Β2", 1.0)]),
    ((190, 190), "XXXVI", 9, "", "", [], [],
     [("Το οικόπεδο αφορά χώρους παιδικών σταθμών", 0.5),
      ("Το οικόπεδο αφορά χώρους αθλοπαιδιών", 0.4), (NONE_ABOVE, 1.0)]),
    ((104, 104), "D9", 9, "", "", [], [],
     [("Χώρος Πολιτιστικού κέντρου - καταστημάτων", 1.2), (NONE_ABOVE, 0.9)]),
    ((106, 106), "D9", 9, "", "", [], [],
     [("Το οικόπεδο προορίζεται για χώρους ειδικών χρήσεων", 0.5), (NONE_ABOVE, 0.9)]),
    ((501, 501), "D3", 10, "", "", [],
     ["Το οικόπεδο έχει προκύψει από κατάτμηση μέχρι την 10.3.82 και",
      "η συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 240 τ.μ."], [("Ναι", 1.0), ("Όχι", 0.6)]),
    ((511, 511), "D4", 11, "", "", [],
     ["Οικόπεδα μικρότερα των 300 τμ και η συνολική επιφάνεια",
      "συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 150 τ.μ."], [("Ναι", 0.9), ("Όχι", 0.6)]),
    ((512, 512), "D4", 12, "edArtiotita", "", [],
     ["Το οικόπεδο έχει εμβαδό μέχρι",
      "α)μικρότερο των 150 τμ και επιφ. ορόφων μικρότερη 120 τμ  ή ",
      "β)μικρότερο των 300 τμ και επιφ. ορόφων μικρότερη 240 τμ"],
     [("Ναι", 1.0), ("Όχι", 0.7)]),
    ((513, 513), "D4", 13, "", "", [],
     ["αφού αφαιρεθεί το εμβαδόν της εισφοράς σε γη που καθορίζεται",
      "από το Ν. 1337/83, έχει εμβαδό μικρότερο των 150 τ.μ. και η",
      "συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 120 τ.μ."], [("Ναι", 0.8), ("Όχι", 0.5)]),
    ((514, 514), "D5", 14, "", "", [],
     ["προ του έτους 1923, έχει εμβαδό μικρότερο των 300 τ.μ. και",
      "η συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 240 τ.μ."], [("Ναι", 1.1), ("Όχι", 0.8)]),
    ((515, 515), "D5", 15, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ I", 0.9), ("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ II", 0.7)]),
    ((516, 516), "D3", 16, "", "", [], [],
     [("Το οικόπεδο βρίσκεται στο κεντρικό τμήμα του οικισμού", 1.0),
      ("Το οικόπεδο βρίσκεται στο υπόλοιπο τμήμα του οικισμού", 0.6)]),
    ((517, 517), "D5", 17, "", "", [], [],
     [("Το οικόπεδο είναι χώρος τουριστικών εγκαταστάσεων  ή", 0.7),
      ("αμιγούς επαγγελματικής χρήσης.", 0.9)]),
    ((518, 518), "D1", 18, "", "", [], [],
     [("Το οικόπεδο ανήκει στον Τομέα Α", 0.9), ("Το οικόπεδο ανήκει στον Τομέα B", 0.6)]),
    ((16201, 16400), "XXXV", 19, "", "", [], SMALL_FLOORS, [("Ναι", 1.0), ("Όχι", 0.8)]),
]


def special_sao_rows():
    """The catalogue rows: Kind, ASFrom, ASTo, Key, Family, Panel, Seq, Text, Threshold, Value."""
    rows = []
    for key, codes in SAO_MEMBERS.items():
        for code in codes:
            first, last = code if isinstance(code, tuple) else (code, "")
            rows.append(["member", first, last, key, "", "", "", "", "", ""])
    number = lambda value: "%g" % value
    for (first, last), key, family, thresholds, values in SAO_BANDS:
        last = last if last != first else ""
        rows.append(["case", first, last, key, family, "", "", "", "", ""])
        for seq, value in enumerate(values, start=1):
            threshold = thresholds[seq - 1] if seq <= len(thresholds) else ""
            rows.append(["band", first, last, key, "", "", seq, "", threshold, number(value)])
    for (first, last), key, family, extra, caption, area, lines, conditions in SAO_CHOICES:
        last = last if last != first else ""
        rows.append(["case", first, last, key, family, extra, "", caption, "", ""])
        for seq, (text, value) in enumerate(area, start=1):
            rows.append(["choice", first, last, key, "", "gb1", seq, text, "", number(value)])
        for seq, text in enumerate(lines, start=1):
            rows.append(["line", first, last, key, "", "pn2", seq, text, "", ""])
        for seq, (text, value) in enumerate(conditions, start=1):
            rows.append(["choice", first, last, key, "", "pn2", seq, text, "", number(value)])
    return rows


def main():
    for folder in ("DBCnst11", "DBCnst16", "DBCnst22", "Rules"):
        shutil.rmtree(os.path.join(HERE, folder), ignore_errors=True)
    codes = zone_codes()
    for set_folder, file_name, factor in SETS:
        write_csv(os.path.join(HERE, set_folder, file_name),
                  ["DimCode", "Zone", "Code", "Linear", "ZonePrice", "ZSE", "ZSO", "TSO"],
                  zone_rows(set_folder, file_name, factor, codes))
    for set_folder in ("DBCnst11", "DBCnst16", "DBCnst22"):
        sao_rows = []
        for area in AREAS:
            names = ["XII", "XVIII", "XXIV", "XXXII", "XXXIV", "XL"] + area[9]
            for name in names:
                price = SAO[name]
                if set_folder == "DBCnst22" and price > 0:
                    price += 20
                sao_rows.append([area[0], name, SAO_CODES[name], price])
        if set_folder != "DBCnst11":
            write_csv(os.path.join(HERE, set_folder, "TSAO.csv"),
                      ["DimCode", "SAO", "Code", "SAOPrice"], sao_rows)
        header = ["ASCode", "Periferia", "PerEnotita", "Dimos", "DimEnotita", "Oikismos",
                  "ProgramCode"]
        rows = [[a[0], a[1], a[2], a[3], a[4], a[5], a[6]] for a in AREAS]
        if set_folder == "DBCnst22":
            header += ["KalPeriferia", "KalPerEnotita", "KalDimos", "KalKoinotita",
                       "KalDimEnotita", "KalOikismos"]
            rows = [r + [a[1], "ΠΕΡΙΦΕΡΕΙΑΚΗ ΕΝΟΤΗΤΑ " + a[2], "ΔΗΜΟΣ " + a[3],
                         "ΔΗΜΟΤΙΚΗ ΚΟΙΝΟΤΗΤΑ " + a[4], a[4], a[5]] for r, a in zip(rows, AREAS)]
        if set_folder != "DBCnst11":
            write_csv(os.path.join(HERE, set_folder, "Dimoi.csv"), header, rows)
        programs = sorted({a[6] for a in AREAS})
        for program in programs:
            folder = os.path.join(HERE, set_folder, "%04d" % program)
            street_rows, block_rows = [], []
            for area in [a for a in AREAS if a[6] == program]:
                for road, name in enumerate(STREETS, start=1):
                    street_rows.append([area[0], name, road])
                block_rows += blocks_of(area[0], codes)
            write_csv(os.path.join(folder, "Dromoi.csv"), ["F1", "F2", "F3"], street_rows)
            write_csv(os.path.join(folder, "DBSqr.csv"), ["F%d" % i for i in range(1, 34)],
                      block_rows)
    with open(os.path.join(HERE, "DBCnst16", "TOK2002.TXT"), "w", encoding="ascii",
              newline="") as handle:
        handle.write(coefficient_file_text())
    write_csv(os.path.join(HERE, "Rules", "SpecialSO.csv"),
              ["Marker", "ASCode", "Seq", "Prefix", "TsaoMin", "TsaoMax", "Value"],
              [[1, 24, 1, "ΙΑ", "", "0.41", "1.10"], [1, 24, 2, "ΙΑ", "", "", "0.90"],
               [1, 24, 3, "Α", "", "0.41", "1.20"], [1, 24, 4, "Α", "", "", "1.00"],
               [1, 24, 5, "Β", "", "1.21", "0.80"], [1, 24, 6, "Β", "", "", "0.70"],
               [1, 24, 7, "Γ", "0.79", "0.81", "0.90"], [1, 24, 8, "Γ", "", "", "0.60"],
               [1, 24, 9, "Δ", "", "2.41", "0.75"], [1, 24, 10, "Δ", "", "", "0.65"],
               [2, 1440, 1, "Α", "", "", "0.55"], [2, 1440, 2, "Β", "", "", "0.55"],
               [2, 1440, 3, "Γ", "", "", "0.30"], [2, 1440, 4, "Δ", "", "", "0.30"]])
    write_csv(os.path.join(HERE, "Rules", "SpecialSAO.csv"),
              ["Kind", "ASFrom", "ASTo", "Key", "Family", "Panel", "Seq", "Text", "Threshold",
               "Value"], special_sao_rows())


if __name__ == "__main__":
    main()
