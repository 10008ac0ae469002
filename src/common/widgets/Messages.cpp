/*
 * Routes every message through one replaceable sink: the free functions call whatever CurrentSink
 * holds, which starts as the message-box sink. A RecordingMessageSink installs itself while it
 * lives and puts back the sink it replaced, so recorders must end in reverse order of creation.
 */
#include "common/widgets/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace korvel::ui {
namespace {

class MessageBoxSink final : public MessageSink {
public:
    bool show(QWidget* parent, MessageKind kind, const QString& text) override {
        const QString title = ApplicationTitle();
        switch (kind) {
            case MessageKind::Information:
                QMessageBox::information(parent, title, text);
                return true;
            case MessageKind::Warning:
                QMessageBox::warning(parent, title, text);
                return true;
            case MessageKind::Error:
                QMessageBox::critical(parent, title, text);
                return true;
            case MessageKind::Question: {
                // A hand-built box gives the Greek Yes/No labels, with Yes the default for Enter.
                QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
                QPushButton* yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
                box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
                box.setDefaultButton(yes);
                box.exec();
                // Any way of closing other than the Yes button counts as No.
                return box.clickedButton() == static_cast<QAbstractButton*>(yes);
            }
        }
        return false;
    }
};

// Returns a reference to the static pointer, so callers can both read and replace the sink.
MessageSink*& CurrentSink() {
    static MessageBoxSink boxes;
    static MessageSink* current = &boxes;
    return current;
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& text) {
    CurrentSink()->show(parent, MessageKind::Information, text);
}

void ShowWarning(QWidget* parent, const QString& text) {
    CurrentSink()->show(parent, MessageKind::Warning, text);
}

void ShowError(QWidget* parent, const QString& text) {
    CurrentSink()->show(parent, MessageKind::Error, text);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return CurrentSink()->show(parent, MessageKind::Question, text);
}

RecordingMessageSink::RecordingMessageSink() : previous_(CurrentSink()) { CurrentSink() = this; }

RecordingMessageSink::~RecordingMessageSink() { CurrentSink() = previous_; }

bool RecordingMessageSink::show(QWidget*, MessageKind, const QString& text) {
    messages_.append(text);
    // Every message of any kind consumes the next queued answer, not only questions.
    if (answers_.empty()) {
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

}  // namespace korvel::ui
