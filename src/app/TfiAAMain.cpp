/*
 * Builds the main window from a top strip of tools, a grid of tile panels and a help box, and
 * sends every tile click through runTile to the action stored for that tile in actions_. tiles_
 * keeps each tile's widgets, picture resource and size, so refreshTile can redraw a tile as
 * enabled or disabled whenever it gains an action. The five worksheet tiles also carry a floating
 * information icon, shown and hidden by hover handlers that consult hoverFlags_. After StartStep,
 * the first window activation may show the introductory note.
 */
#include "app/TfiAAMain.h"

#include "app/TfiInfoEntos.h"
#include "app/TileLabel.h"
#include "common/widgets/Messages.h"
#include "data/WorkingFolder.h"
#include "owners/ui/TfiNewCust.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize kTilePicture(88, 88);
constexpr QSize kSmallTilePicture(64, 64);
constexpr QSize kToolPicture(30, 30);

// Reads the address from the KORVEL_VENDOR_URL environment variable; when that is unset or empty,
// the built-in default is used.
QString VendorAddress() {
    const QString configured = qEnvironmentVariable("KORVEL_VENDOR_URL");
    return configured.isEmpty() ? QStringLiteral("https://korvel.example/") : configured;
}

// A click anywhere on a tile's panel, margins included, works the tile.
class PanelClick final : public QObject {
public:
    // Parented to the panel, so the filter is destroyed with it; it installs itself on
    // construction, so creating it is all a caller has to do.
    PanelClick(QWidget* panel, std::function<void()> action)
        : QObject(panel), panel_(panel), action_(std::move(action)) {
        panel->installEventFilter(this);
    }

protected:
    // Acts only on a left-button release that lands inside the panel's own rectangle while the
    // panel is enabled, so pressing on a tile and dragging off it does nothing. Returning true
    // consumes the release; every other event goes to the base filter unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::MouseButtonRelease &&
            panel_->isEnabled()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                panel_->rect().contains(mouse->position().toPoint())) {
                action_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
    std::function<void()> action_;
};

// What a tile or tool without its window waits for, said in its tooltip.
QString WaitingText(TfiAAMain::Tile tile) {
    // The five worksheet tiles share one text and the properties-per-owner tile has its own;
    // Owners and the two strip tools fall to the general text.
    switch (tile) {
        case TfiAAMain::Tile::Entos1:
        case TfiAAMain::Tile::Entos2:
        case TfiAAMain::Tile::Entos3:
        case TfiAAMain::Tile::Entos4:
        case TfiAAMain::Tile::Entos5:
            return QStringLiteral("Το φύλλο υπολογισμού δεν είναι διαθέσιμο σε αυτή την έκδοση");
        case TfiAAMain::Tile::OwnerProperties:
            return QStringLiteral(
                "Ο κατάλογος ακινήτων ανά ιδιοκτήτη δεν είναι διαθέσιμος σε αυτή την έκδοση");
        default:
            return QStringLiteral("Δεν είναι διαθέσιμο σε αυτή την έκδοση");
    }
}

// The selectors match object names (topStrip, lbMainTitle, lbSection, gbHelp) and the dynamic
// properties tile, tileCaption, helpStep and helpMemo, so a widget is styled only if its name or
// setProperty call below matches one of them exactly.
const char* kStyle = R"(
QMainWindow { background: #f2f5f9; }
QFrame#topStrip { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #173d63, stop:1 #2a69a8); }
QLabel#lbMainTitle { color: white; font-size: 20px; font-weight: bold; }
QLabel#lbSubTitle { color: #d6e6f5; font-size: 12px; }
QFrame[tile="true"] { background: white; border: 1px solid #d3dce6; border-radius: 10px; }
QFrame[tile="true"]:hover { border: 1px solid #2a69a8; background: #f7fbff; }
QLabel[tileCaption="true"] { color: #173d63; font-weight: bold; font-size: 13px; }
QLabel[tileCaption="true"]:disabled { color: #9aa7b4; }
QLabel#lbSection { color: #4a5a6a; font-size: 12px; font-weight: bold; letter-spacing: 1px; }
QGroupBox#gbHelp { background: white; border: 1px solid #d3dce6; border-radius: 10px; margin-top: 14px;
                   padding: 12px 10px 10px 10px; font-weight: bold; color: #173d63; }
QGroupBox#gbHelp::title { subcontrol-origin: margin; left: 12px; padding: 0 6px; }
QLabel[helpStep="true"] { color: #173d63; font-weight: bold; }
QLabel[helpMemo="true"] { color: #44515e; font-weight: normal; }
)";

}  // namespace

TfiAAMain::TfiAAMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fiAAMain"));
    setStyleSheet(QString::fromUtf8(kStyle));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopStrip());

    auto* pnMain = new QWidget(central);
    pnMain->setObjectName(QStringLiteral("pnMain"));
    auto* mainLayout = new QHBoxLayout(pnMain);
    mainLayout->setContentsMargins(20, 18, 20, 20);
    mainLayout->setSpacing(20);
    // Tiles and help share the width in a 3:2 ratio, and the stretch of 1 gives pnMain all the
    // height left below the fixed-height top strip.
    mainLayout->addWidget(buildTiles(), 3);
    mainLayout->addWidget(buildHelp(), 2);
    layout->addWidget(pnMain, 1);
    setCentralWidget(central);

    // The owner register tile: the owner form, shown modally and freed on return.
    actions_[Tile::Owners] = [this] {
        korvel::owners::TfiNewCust form(this);
        form.exec();
    };
    // The Owners action above is written straight into actions_, which redraws nothing, so this
    // pass draws every tile and tool for the first time: Owners enabled, the rest disabled with
    // their waiting tooltip until setTileAction gives them an action.
    for (const auto& [tile, widgets] : tiles_) {
        refreshTile(tile);
    }
    // Arms the one-shot first-activation check and sets all five hover flags before the window can
    // first be activated.
    StartStep();
    resize(1060, 640);
    // The resize comes first so rect() has the final size: on a 1920x1040 available area at the
    // origin, (959, 519) minus (529, 319) puts the window at (430, 200). With no primary screen,
    // the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Only the new-version and settings tools go through buildTool and depend on an action; the logo,
// messages and exit tools are wired directly here and always respond. The stretch after the titles
// pushes the tools to the right edge.
QWidget* TfiAAMain::buildTopStrip() {
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("topStrip"));
    strip->setFixedHeight(76);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);

    auto* logo = new TileLabel(strip);
    logo->setObjectName(QStringLiteral("imLogo"));
    logo->setPixmap(SvgPixmap(QStringLiteral(":/korvel/images/logo.svg"), QSize(52, 52)));
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &TileLabel::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(VendorAddress())); });
    layout->addWidget(logo);

    auto* titles = new QVBoxLayout();
    titles->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Αντικειμενικές Αξίες Ακινήτων"), strip);
    title->setObjectName(QStringLiteral("lbMainTitle"));
    auto* subtitle = new QLabel(
        QStringLiteral("Φύλλα Υπολογισμού Αντικειμενικής Αξίας και ΕΝΦΙΑ"), strip);
    subtitle->setObjectName(QStringLiteral("lbSubTitle"));
    titles->addStretch();
    titles->addWidget(title);
    titles->addWidget(subtitle);
    titles->addStretch();
    layout->addLayout(titles);
    layout->addStretch();

    layout->addWidget(buildTool(Tile::NewVersion, QStringLiteral("imNewVer"),
                                QStringLiteral("Έλεγχος νέας έκδοσης"),
                                QStringLiteral(":/korvel/images/newversion.svg")));
    auto* messages = new TileLabel(strip);
    messages->setObjectName(QStringLiteral("imMessages"));
    messages->setToolTip(QStringLiteral("Μηνύματα"));
    messages->setPixmap(SvgPixmap(QStringLiteral(":/korvel/images/messages.svg"), kToolPicture));
    messages->setCursor(Qt::PointingHandCursor);
    connect(messages, &TileLabel::clicked, this,
            [this] { korvel::ui::ShowInformation(this, NoMessagesText()); });
    layout->addWidget(messages);
    layout->addWidget(buildTool(Tile::Settings, QStringLiteral("imSettings"),
                                QStringLiteral("Ρυθμίσεις"),
                                QStringLiteral(":/korvel/images/settings.svg")));
    auto* exitTool = new TileLabel(strip);
    exitTool->setObjectName(QStringLiteral("imExit"));
    exitTool->setToolTip(QStringLiteral("Έξοδος από την εφαρμογή"));
    exitTool->setPixmap(SvgPixmap(QStringLiteral(":/korvel/images/exit.svg"), kToolPicture));
    exitTool->setCursor(Qt::PointingHandCursor);
    connect(exitTool, &TileLabel::clicked, this, &QWidget::close);
    layout->addWidget(exitTool);
    return strip;
}

// A tool is recorded with only its picture; panel and caption stay null, which refreshTile checks
// for. No pixmap is set here, so the tool stays blank until refreshTile draws it from resource at
// kToolPicture size.
TileLabel* TfiAAMain::buildTool(Tile tile, const QString& name, const QString& hint,
                                const QString& resource) {
    auto* tool = new TileLabel(this);
    tool->setObjectName(name);
    tool->setToolTip(hint);
    tool->setCursor(Qt::PointingHandCursor);
    connect(tool, &TileLabel::clicked, this, [this, tile] { runTile(tile); });
    tiles_[tile] = TileWidgets{nullptr, tool, nullptr, resource, kToolPicture};
    return tool;
}

QFrame* TfiAAMain::buildTile(Tile tile, const QString& pictureName, const QString& captionName,
                             const QString& panelName, const QString& caption,
                             const QString& resource) {
    // Entos1..Entos5 have the values 1..5, so this picks out the worksheets; Owners (6) and
    // OwnerProperties (7) get the shorter 172x118 panel and the 64-pixel picture.
    const bool worksheet = static_cast<int>(tile) <= 5;
    auto* panel = new QFrame(this);
    panel->setObjectName(panelName);
    panel->setProperty("tile", true);
    panel->setMinimumSize(worksheet ? QSize(172, 150) : QSize(172, 118));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 12, 10, 10);
    layout->setSpacing(6);

    auto* picture = new TileLabel(panel);
    picture->setObjectName(pictureName);
    picture->setAlignment(Qt::AlignCenter);
    auto* label = new TileLabel(panel);
    label->setObjectName(captionName);
    label->setProperty("tileCaption", true);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(picture, 1);
    layout->addWidget(label);

    // The picture and caption have their own click signals, and PanelClick covers the rest of the
    // panel, so every part of the tile leads to runTile.
    for (TileLabel* part : {picture, label}) {
        connect(part, &TileLabel::clicked, this, [this, tile] { runTile(tile); });
    }
    new PanelClick(panel, [this, tile] { runTile(tile); });
    tiles_[tile] = TileWidgets{panel, picture, label, resource,
                               worksheet ? kTilePicture : kSmallTilePicture};
    // Only worksheet tiles get hover tracking and an information icon; the tag is the tile's value
    // 1..5, also stored as a property on both labels.
    if (worksheet) {
        const int tag = static_cast<int>(tile);
        picture->setProperty("tag", tag);
        label->setProperty("tag", tag);
        for (TileLabel* part : {picture, label}) {
            connect(part, &TileLabel::entered, this, [this, tag] { tileEntered(tag); });
            connect(part, &TileLabel::left, this, [this, tag] { tileLeft(tag); });
        }
        buildInfoIcon(tag, panel);
    }
    return panel;
}

// The icon is a child of the panel but is not in its layout, so move(8, 8) places it over the
// panel's top-left corner, hidden until tileEntered shows it. It is stored at slot tag - 1: tag 3
// goes to infoIcons_[2], the same slot hoverFlags_ uses.
void TfiAAMain::buildInfoIcon(int tag, QFrame* panel) {
    auto* icon = new TileLabel(panel);
    icon->setObjectName(QStringLiteral("imInfoEntos%1").arg(tag));
    icon->setProperty("tag", tag);
    icon->setToolTip(QStringLiteral("Πληροφορίες"));
    icon->setPixmap(SvgPixmap(QStringLiteral(":/korvel/images/info.svg"), QSize(22, 22)));
    icon->setFixedSize(22, 22);
    icon->setCursor(Qt::PointingHandCursor);
    icon->move(8, 8);
    icon->hide();
    connect(icon, &TileLabel::clicked, this, [this, tag] { openInformation(tag); });
    // Over the icon itself the tile no longer drives it; leaving the icon hides it again.
    connect(icon, &TileLabel::entered, this,
            [this, tag] { hoverFlags_[static_cast<size_t>(tag - 1)] = false; });
    // While the pointer is on the icon its flag is false, so tileEntered and tileLeft neither show
    // nor hide it; leaving the icon restores the flag and hides it.
    connect(icon, &TileLabel::left, this, [this, tag, icon] {
        hoverFlags_[static_cast<size_t>(tag - 1)] = true;
        icon->hide();
    });
    infoIcons_[static_cast<size_t>(tag - 1)] = icon;
}

// The worksheet tiles fill a grid, three in the first row and two in the second. The owner tiles
// sit in a row whose trailing stretch keeps them at the left, and the final stretch holds both
// sections at the top.
QWidget* TfiAAMain::buildTiles() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* sheetsTitle = new QLabel(QStringLiteral("ΦΥΛΛΑ ΥΠΟΛΟΓΙΣΜΟΥ ΑΝΤΙΚΕΙΜΕΝΙΚΗΣ ΑΞΙΑΣ"), area);
    sheetsTitle->setObjectName(QStringLiteral("lbSection"));
    layout->addWidget(sheetsTitle);

    auto* grid = new QGridLayout();
    grid->setSpacing(14);
    grid->addWidget(buildTile(Tile::Entos1, QStringLiteral("imgEntos1"), QStringLiteral("lbEntos1"),
                              QStringLiteral("pnEntos1"), QStringLiteral("ΚΑΤΟΙΚΙΑ - ΔΙΑΜΕΡΙΣΜΑ"),
                              QStringLiteral(":/korvel/images/entos1.svg")),
                    0, 0);
    grid->addWidget(buildTile(Tile::Entos2, QStringLiteral("imgEntos2"), QStringLiteral("lbEntos2"),
                              QStringLiteral("pnEntos2"), QStringLiteral("ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ"),
                              QStringLiteral(":/korvel/images/entos2.svg")),
                    0, 1);
    grid->addWidget(buildTile(Tile::Entos3, QStringLiteral("imgEntos3"), QStringLiteral("lbEntos3"),
                              QStringLiteral("pnEntos3"), QStringLiteral("ΟΙΚΟΠΕΔΟ"),
                              QStringLiteral(":/korvel/images/entos3.svg")),
                    0, 2);
    grid->addWidget(buildTile(Tile::Entos4, QStringLiteral("imgEntos4"), QStringLiteral("lbEntos4"),
                              QStringLiteral("pnEntos4"), QStringLiteral("ΑΠΟΘΗΚΗ"),
                              QStringLiteral(":/korvel/images/entos4.svg")),
                    1, 0);
    grid->addWidget(buildTile(Tile::Entos5, QStringLiteral("imgEntos5"), QStringLiteral("lbEntos5"),
                              QStringLiteral("pnEntos5"), QStringLiteral("ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ"),
                              QStringLiteral(":/korvel/images/entos5.svg")),
                    1, 1);
    layout->addLayout(grid);

    auto* ownersTitle = new QLabel(QStringLiteral("ΙΔΙΟΚΤΗΤΕΣ ΚΑΙ ΑΚΙΝΗΤΑ"), area);
    ownersTitle->setObjectName(QStringLiteral("lbSection"));
    layout->addSpacing(6);
    layout->addWidget(ownersTitle);
    auto* owners = new QHBoxLayout();
    owners->setSpacing(14);
    owners->addWidget(buildTile(Tile::Owners, QStringLiteral("imEntypaList"),
                                QStringLiteral("Label7"), QStringLiteral("pnEntypaList"),
                                QStringLiteral("ΙΔΙΟΚΤΗΤΕΣ"),
                                QStringLiteral(":/korvel/images/owners.svg")));
    owners->addWidget(buildTile(Tile::OwnerProperties, QStringLiteral("Image10"),
                                QStringLiteral("Label6"), QStringLiteral("pnImage10"),
                                QStringLiteral("ΑΚΙΝΗΤΑ ανά ΙΔΙΟΚΤΗΤΗ"),
                                QStringLiteral(":/korvel/images/ownerproperties.svg")));
    owners->addStretch();
    layout->addLayout(owners);
    layout->addStretch();
    return area;
}

// Each help step becomes a row: a 40-pixel picture beside a bold title and a wrapped memo. Titles
// and memos are UTF-8 literals decoded with fromUtf8, and the picture paths are ASCII read with
// fromLatin1.
QWidget* TfiAAMain::buildHelp() {
    auto* help = new QGroupBox(QStringLiteral("Σύντομες Αρχικές Οδηγίες Χειρισμού"), this);
    help->setObjectName(QStringLiteral("gbHelp"));
    auto* layout = new QVBoxLayout(help);
    layout->setSpacing(14);
    struct Step {
        const char* title;
        const char* memo;
        const char* picture;
    };
    const Step steps[] = {
        {"1. Καταχώριση Στοιχείων Ιδιοκτήτη",
         "Καταχωρίστε τον ιδιοκτήτη με το πλακίδιο «ΙΔΙΟΚΤΗΤΕΣ»: ονοματεπώνυμο ή επωνυμία, "
         "Α.Φ.Μ. και διεύθυνση. Τα στοιχεία του μεταφέρονται με ένα κλικ σε κάθε φύλλο.",
         ":/korvel/images/owners.svg"},
        {"2. Υπολογισμός Αντικειμενικών Αξιών",
         "Επιλέξτε το φύλλο του ακινήτου, ορίστε ιδιοκτήτη, θέση και στοιχεία του ακινήτου. "
         "Η αντικειμενική αξία και ο ΕΝΦΙΑ υπολογίζονται αμέσως με κάθε απάντηση.",
         ":/korvel/images/entos1.svg"},
        {"3. Δημιουργία Κατάστασης Ακινήτων ",
         "Με το πλακίδιο «ΑΚΙΝΗΤΑ ανά ΙΔΙΟΚΤΗΤΗ» βλέπετε τα αποθηκευμένα φύλλα κάθε "
         "ιδιοκτήτη και τα εξάγετε σε λογιστικό φύλλο.",
         ":/korvel/images/ownerproperties.svg"},
    };
    for (const Step& step : steps) {
        auto* row = new QHBoxLayout();
        row->setSpacing(12);
        auto* picture = new QLabel(help);
        picture->setPixmap(SvgPixmap(QString::fromLatin1(step.picture), QSize(40, 40)));
        picture->setAlignment(Qt::AlignTop);
        picture->setFixedWidth(44);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(3);
        auto* title = new QLabel(QString::fromUtf8(step.title), help);
        title->setProperty("helpStep", true);
        auto* memo = new QLabel(QString::fromUtf8(step.memo), help);
        memo->setProperty("helpMemo", true);
        memo->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(memo);
        row->addWidget(picture);
        row->addLayout(texts, 1);
        layout->addLayout(row);
    }
    layout->addStretch();
    return help;
}

// Replacing an existing action works the same way, and the tile is redrawn either way; for a tile
// not in tiles_, the action is only stored.
void TfiAAMain::setTileAction(Tile tile, std::function<void()> action) {
    actions_[tile] = std::move(action);
    refreshTile(tile);
}

// A tile counts as enabled as soon as it has an entry, even one holding an empty function; runTile
// then does nothing for it.
bool TfiAAMain::tileEnabled(Tile tile) const { return actions_.count(tile) != 0; }

// Redraws the picture from the stored resource and size, passes the enabled state to SvgPixmap and
// switches cursors between pointing hand and arrow. An enabled panel gets an empty tooltip, which
// removes any waiting text set earlier.
void TfiAAMain::refreshTile(Tile tile) {
    const auto found = tiles_.find(tile);
    if (found == tiles_.end()) {
        return;
    }
    const TileWidgets& widgets = found->second;
    const bool enabled = tileEnabled(tile);
    widgets.picture->setPixmap(SvgPixmap(widgets.resource, widgets.pictureSize, enabled));
    widgets.picture->setEnabled(enabled);
    widgets.picture->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (widgets.caption != nullptr) {
        widgets.caption->setEnabled(enabled);
        widgets.caption->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    if (widgets.panel != nullptr) {
        widgets.panel->setToolTip(enabled ? QString() : WaitingText(tile));
        widgets.panel->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TfiAAMain::runTile(Tile tile) {
    const auto found = actions_.find(tile);
    if (found != actions_.end() && found->second) {
        found->second();
    }
}

// Calling it again re-arms the first-activation check and sets every hover flag back to true.
void TfiAAMain::StartStep() {
    setWindowTitle(Caption());
    firstActivation_ = true;
    hoverFlags_.fill(true);
}

// Tags run 1..5 and tabs 0..4, so tag 1 opens the first worksheet page; the dialog lives on the
// stack and exec() blocks until it closes.
void TfiAAMain::openInformation(int tag) {
    TfiInfoEntos information(this);
    information.showPage(tag - 1);
    information.exec();
}

// Shows the icon and raises it above the picture and caption, but only while the tile's hover flag
// is true.
void TfiAAMain::tileEntered(int tag) {
    if (hoverFlags_[static_cast<size_t>(tag - 1)]) {
        infoIcons_[static_cast<size_t>(tag - 1)]->show();
        infoIcons_[static_cast<size_t>(tag - 1)]->raise();
    }
}

void TfiAAMain::tileLeft(int tag) {
    if (hoverFlags_[static_cast<size_t>(tag - 1)]) {
        infoIcons_[static_cast<size_t>(tag - 1)]->hide();
    }
}

// The base handler runs first and its result is returned unchanged; activation only adds the
// first-activation check.
bool TfiAAMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return handled;
}

// The flag is cleared before the note opens, so any later activation, including the one after a
// modal note closes, returns at once. The note appears only when the editorial marker exists and a
// note has been set; otherwise the single chance is still used up.
void TfiAAMain::FormActivate() {
    if (!firstActivation_) {
        return;
    }
    firstActivation_ = false;
    if (korvel::data::WorkingFolder::Exists(korvel::data::WorkingFolder::EditorialMarker()) &&
        introductoryNote_) {
        introductoryNote_(this);
    }
}
