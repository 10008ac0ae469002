#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <stdexcept>

// The batch calculator's protocol: one JSON object per input line, one JSON object per output
// line. Every input names its operation in "op"; a line that cannot be served answers
// {"error": "..."} and the run goes on.
namespace korvel::calc {

// Raised by an operation that cannot serve its input; the message reaches the caller.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

using OpHandler = std::function<QJsonObject(const QJsonObject& input)>;

// Registers an operation at program start: static OpRegistration reg("format", handler);
class OpRegistration {
public:
    OpRegistration(const char* name, OpHandler handler);
};

// Serves one input line; the answer has no line break.
QByteArray ServeLine(const QByteArray& line);

// Field readers that raise CalcError with the field's name when it is missing or of the wrong
// kind.
double RequireNumber(const QJsonObject& input, const char* key);
int RequireInteger(const QJsonObject& input, const char* key);
QString RequireString(const QJsonObject& input, const char* key);
// Absent fields read as zero or empty.
double NumberOr(const QJsonObject& input, const char* key, double fallback = 0.0);
QString StringOr(const QJsonObject& input, const char* key, const QString& fallback = QString());

}  // namespace korvel::calc
