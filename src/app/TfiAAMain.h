#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>

class QFrame;
class QLabel;
class TileLabel;

// The main window: the launcher of the five worksheets, the owner register and the properties
// per owner, with a strip of tools (new version, messages, settings, exit). Every window it
// opens is modal; it stays open until the user exits.
class TfiAAMain : public QMainWindow {
    Q_OBJECT
public:
    // What a tile or tool of the main window opens.
    enum class Tile {
        Entos1 = 1,
        Entos2,
        Entos3,
        Entos4,
        Entos5,
        Owners,
        OwnerProperties,
        NewVersion,
        Settings,
    };

    explicit TfiAAMain(QWidget* parent = nullptr);

    // Gives a tile or tool its action and enables it. A tile without an action is shown
    // disabled: its window is not part of this build.
    void setTileAction(Tile tile, std::function<void()> action);
    bool tileEnabled(Tile tile) const;

    // The window shown on the first activation when "editorial.ini" exists.
    void setIntroductoryNote(std::function<void(QWidget* parent)> note) {
        introductoryNote_ = std::move(note);
    }

    // The start step: caption, first-activation flag, hover flags.
    void StartStep();

    // Information window for the tile with this tag (1..5), opened on page tag - 1.
    void openInformation(int tag);

    bool hoverFlag(int tag) const { return hoverFlags_.at(static_cast<size_t>(tag - 1)); }
    bool firstActivationPending() const { return firstActivation_; }

    static QString Caption() {
        return QStringLiteral("Korvel Αντικειμενικές Αξίες Ακινήτων ver 2.00");
    }
    static QString NoMessagesText() {
        return QStringLiteral("Δεν υπάρχει κανένα εισερχόμενο μήνυμα");
    }

protected:
    bool event(QEvent* event) override;

private:
    struct TileWidgets {
        QFrame* panel = nullptr;
        TileLabel* picture = nullptr;
        TileLabel* caption = nullptr;
        QString resource;
        QSize pictureSize;
    };

    QWidget* buildTopStrip();
    QWidget* buildTiles();
    QWidget* buildHelp();
    QFrame* buildTile(Tile tile, const QString& pictureName, const QString& captionName,
                      const QString& panelName, const QString& caption, const QString& resource);
    TileLabel* buildTool(Tile tile, const QString& name, const QString& hint,
                         const QString& resource);
    void buildInfoIcon(int tag, QFrame* panel);
    void runTile(Tile tile);
    void refreshTile(Tile tile);
    void FormActivate();
    void tileEntered(int tag);
    void tileLeft(int tag);

    std::map<Tile, TileWidgets> tiles_;
    std::map<Tile, std::function<void()>> actions_;
    std::array<QLabel*, 5> infoIcons_{};
    std::array<bool, 5> hoverFlags_{true, true, true, true, true};
    bool firstActivation_ = false;
    std::function<void(QWidget*)> introductoryNote_;
};
