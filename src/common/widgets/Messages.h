#pragma once

#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

// Every modal message of the system goes through here, so that a message with fixed Greek text
// is shown the same way everywhere and tests can read and answer messages without a person.
namespace korvel::ui {

enum class MessageKind { Information, Warning, Error, Question };

// The application title that every message box carries. Windows carry their own captions only:
// the title is deliberately not the platform's application display name, which window systems
// append to every window caption.
inline QString ApplicationTitle() { return QStringLiteral("Korvel ΑΝΤΙΚΕΙΜΕΝΙΚΕΣ ΑΞΙΕΣ"); }

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message; for a question returns true on "Yes".
    virtual bool show(QWidget* parent, MessageKind kind, const QString& text) = 0;
};

void ShowInformation(QWidget* parent, const QString& text);
void ShowWarning(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
// A question with the buttons Yes and No; true on Yes.
bool AskYesNo(QWidget* parent, const QString& text);

// Replaces the message boxes for as long as it lives (tests): records every message and answers
// questions from a queue (No when the queue is empty).
class RecordingMessageSink final : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    bool show(QWidget* parent, MessageKind kind, const QString& text) override;

    void answerNext(bool yes) { answers_.push_back(yes); }
    const QStringList& messages() const { return messages_; }
    QString last() const { return messages_.isEmpty() ? QString() : messages_.last(); }
    void clear() { messages_.clear(); }

private:
    MessageSink* previous_;
    QStringList messages_;
    std::deque<bool> answers_;
};

}  // namespace korvel::ui
