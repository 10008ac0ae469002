/*
 * Fetches the introductory page from the update server as the window is built, and shows it once
 * the reply finishes, or shows a fixed notice when the fetch fails. The constructor starts the
 * request and keeps the reply in reply_. pageReplyFinished takes the reply back, clears reply_,
 * fills the browser, sets finished_ and emits pageReady. The destructor aborts a reply that is
 * still pending. Leaving through reject with the box ticked removes the introductory-note marker
 * file.
 */
#include "updates/ui/TfiPro.h"

#include "common/Codepage1253.h"
#include "data/WorkingFolder.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvel::updates {
namespace {

// The page may be written in the Greek code page (as the system's own texts) or in Unicode.
QString DecodePage(const QByteArray& body, const QString& contentType) {
    // Matches a charset declaration naming one of the three Greek code page names, with optional
    // spaces and an optional quote, case-insensitively. It is static so the pattern is compiled
    // once.
    static const QRegularExpression greekCodePage(QStringLiteral("charset\\s*=\\s*[\"']?\\s*"
                                                                 "(windows-1253|cp1253|"
                                                                 "iso-8859-7)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // Only the first 2048 bytes are searched. fromLatin1 maps each byte to one character, so an
    // ASCII declaration is found whatever the body's real encoding.
    const QString head = QString::fromLatin1(body.left(2048));
    // Either source wins, e.g. a Content-Type of "text/html; charset=Windows-1253" sends the body
    // through FromCp1253 even when the page itself declares nothing.
    if (greekCodePage.match(contentType).hasMatch() || greekCodePage.match(head).hasMatch()) {
        return FromCp1253(body);
    }
    // encodingForHtml looks for a byte order mark or a meta charset and gives UTF-8 when it finds
    // neither. It gives no value for a declared encoding QStringConverter cannot handle, and such
    // pages also fall back to UTF-8.
    const std::optional<QStringConverter::Encoding> declared =
        QStringConverter::encodingForHtml(body);
    QStringDecoder decoder(declared.value_or(QStringConverter::Utf8));
    return decoder.decode(body);
}

}  // namespace

TfiPro::TfiPro(QWidget* parent, int timeoutMs) : QDialog(parent) {
    setObjectName(QStringLiteral("fiPro"));
    setWindowTitle(QStringLiteral("Korvel ΑΝΤΙΚΕΙΜΕΝΙΚΕΣ ΑΞΙΕΣ (Εισαγωγικό Σημείωμα)"));

    iwb_ = new QTextBrowser(this);
    iwb_->setObjectName(QStringLiteral("iwb"));
    // Links are never followed inside the browser; the anchorClicked handler below decides what to
    // open.
    iwb_->setOpenLinks(false);
    iwb_->setPlainText(QStringLiteral("Φόρτωση του εισαγωγικού σημειώματος ..."));
    // A link of the page opens in the user's browser; nothing but web addresses is opened.
    connect(iwb_, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        // Relative links are resolved against the update server's address, so a page link such as
        // "notes.html" opens on that server.
        const QUrl target = UpdateServerAddress().resolved(link);
        // Any other scheme, e.g. file or mailto, is ignored.
        if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https")) {
            QDesktopServices::openUrl(target);
        }
    });

    cbNot_ = new QCheckBox(QStringLiteral("Να μην εμφανιστεί ξανά αυτό το μήνυμα"), this);
    cbNot_->setObjectName(QStringLiteral("cbNot"));

    btExit_ = new QPushButton(QStringLiteral("Έξοδος"), this);
    btExit_->setObjectName(QStringLiteral("btExit"));
    // Connected to the overridden reject, so the marker rule applies to this button too.
    connect(btExit_, &QPushButton::clicked, this, &TfiPro::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbNot_);
    bottom->addStretch();
    bottom->addWidget(btExit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(iwb_, 1);
    layout->addLayout(bottom);
    resize(760, 560);

    // The request starts at once and the page arrives asynchronously, so the dialog can be shown
    // before it does.
    reply_ = manager_.get(UpdateRequest(EditorialPath(), timeoutMs));
    connect(reply_, &QNetworkReply::finished, this, &TfiPro::pageReplyFinished);
}

TfiPro::~TfiPro() {
    // A reply still pending at destruction is disconnected first, because abort emits finished and
    // must not reach pageReplyFinished on a window being destroyed.
    if (reply_ != nullptr) {
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
}

QString TfiPro::PageUnavailableNotice() {
    return QStringLiteral(
        "Το εισαγωγικό σημείωμα δεν είναι διαθέσιμο αυτή τη στιγμή, επειδή δεν ήταν δυνατή η "
        "σύνδεση με τον server της εφαρμογής. Θα εμφανιστεί ξανά την επόμενη φορά που θα "
        "ξεκινήσετε την εφαρμογή.");
}

void TfiPro::pageReplyFinished() {
    // reply_ is cleared first, so the destructor never sees a reply already handed to deleteLater.
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    const bool fetched = reply->error() == QNetworkReply::NoError;
    if (fetched) {
        iwb_->setHtml(
            DecodePage(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()));
    } else {
        iwb_->setPlainText(PageUnavailableNotice());
    }
    // deleteLater is used rather than delete, because this runs inside the reply's own finished
    // signal.
    reply->deleteLater();
    // finished_ is set before the signal, so a slot on pageReady already sees pageFinished as
    // true.
    finished_ = true;
    Q_EMIT pageReady(fetched);
}

void TfiPro::reject() {
    if (cbNot_->isChecked()) {
        // Only a ticked box removes the marker; an unticked exit leaves it in place for the next
        // start.
        QFile::remove(data::WorkingFolder::Resolve(data::WorkingFolder::EditorialMarker()));
    }
    QDialog::reject();
}

}  // namespace korvel::updates
