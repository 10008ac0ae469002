#pragma once

#include <QDialog>
#include <QNetworkAccessManager>

#include "updates/UpdateServer.h"

class QCheckBox;
class QNetworkReply;
class QPushButton;
class QTextBrowser;

namespace korvel::updates {

// The introductory note: the vendor's introductory page, fetched from the update server and
// shown as rich text, with the choice not to show it again (which deletes "editorial.ini").
class TfiPro : public QDialog {
    Q_OBJECT

public:
    explicit TfiPro(QWidget* parent = nullptr, int timeoutMs = kDefaultTimeoutMs);
    ~TfiPro() override;

    // True once the page has been shown or replaced by the notice.
    bool pageFinished() const { return finished_; }

    // The text shown when the page cannot be fetched.
    static QString PageUnavailableNotice();

Q_SIGNALS:
    void pageReady(bool fetched);

public Q_SLOTS:
    // "Έξοδος", Escape and the window's close box all leave through here.
    void reject() override;

private:
    void pageReplyFinished();

    QNetworkAccessManager manager_;
    QNetworkReply* reply_ = nullptr;
    QTextBrowser* iwb_;
    QCheckBox* cbNot_;
    QPushButton* btExit_;
    bool finished_ = false;
};

}  // namespace korvel::updates
