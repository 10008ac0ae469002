/*
 * Serves the batch calculator's line protocol. OpRegistration objects fill a name-to-handler
 * registry during static initialisation. ServeLine parses one line, looks up its "op" and runs the
 * handler. It turns bad JSON, unknown ops, thrown errors and non-finite results into {"error":
 * ...} answers, so one bad line never stops the run. The field readers throw CalcError, naming the
 * field, and ServeLine catches it around each handler call.
 */
#include "CalcProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace korvel::calc {
namespace {

// A function-local static is built on first use, so registrations made by static objects in other
// files find it constructed whatever their initialisation order.
std::map<std::string, OpHandler>& Registry() {
    static std::map<std::string, OpHandler> registry;
    return registry;
}

// Compact output holds no line breaks, which keeps each answer on one output line.
QByteArray Answer(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray ErrorAnswer(const QString& message) {
    return Answer(QJsonObject{{QStringLiteral("error"), message}});
}

// True when some number of the answer is infinite or not a number (JSON would show null).
bool HoldsNonFinite(const QJsonValue& value) {
    // Recurses through arrays and objects; strings, booleans and null never count as non-finite.
    if (value.isDouble()) {
        return !std::isfinite(value.toDouble());
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(),
                           [](const QJsonValue& item) { return HoldsNonFinite(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::any_of(object.begin(), object.end(),
                           [](const QJsonValue& item) { return HoldsNonFinite(item); });
    }
    return false;
}

QJsonValue Field(const QJsonObject& input, const char* key) {
    return input.value(QLatin1String(key));
}

}  // namespace

OpRegistration::OpRegistration(const char* name, OpHandler handler) {
    // Registering a name twice replaces the earlier handler.
    Registry()[name] = std::move(handler);
}

QByteArray ServeLine(const QByteArray& line) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    // Valid JSON that is not an object, e.g. "[1,2]", is refused here too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return ErrorAnswer(QStringLiteral("the line is not a JSON object"));
    }
    const QJsonObject input = document.object();
    const QJsonValue op = input.value(QStringLiteral("op"));
    if (!op.isString()) {
        return ErrorAnswer(QStringLiteral("missing \"op\""));
    }
    // The lookup is exact and case-sensitive: "Format" does not find "format".
    const auto found = Registry().find(op.toString().toStdString());
    if (found == Registry().end()) {
        return ErrorAnswer(QStringLiteral("unknown op \"%1\"").arg(op.toString()));
    }
    try {
        const QJsonObject answer = found->second(input);
        // Every number answered is a number: a result beyond the range of numbers is an error.
        if (HoldsNonFinite(answer)) {
            return ErrorAnswer(QStringLiteral("the result is beyond the range of numbers; check "
                                              "the sizes of the input"));
        }
        return Answer(answer);
    } catch (const CalcError& error) {
        return ErrorAnswer(QString::fromStdString(error.what()));
    } catch (const std::exception& error) {
        return ErrorAnswer(QString::fromStdString(error.what()));
    }
}

double RequireNumber(const QJsonObject& input, const char* key) {
    const QJsonValue value = Field(input, key);
    if (!value.isDouble()) {
        throw CalcError(QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
    }
    return value.toDouble();
}

int RequireInteger(const QJsonObject& input, const char* key) {
    const double value = RequireNumber(input, key);
    // E.g. 2.5 is refused and 3.0 passes; 2147483648 is refused, and so is -2147483648, since its
    // absolute value exceeds the limit.
    if (value != std::floor(value) || std::fabs(value) > 2147483647.0) {
        throw CalcError(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
    }
    return static_cast<int>(value);
}

QString RequireString(const QJsonObject& input, const char* key) {
    const QJsonValue value = Field(input, key);
    if (!value.isString()) {
        throw CalcError(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
    }
    return value.toString();
}

double NumberOr(const QJsonObject& input, const char* key, double fallback) {
    const QJsonValue value = Field(input, key);
    // An explicit null counts as absent, so {"x": null} reads as the fallback rather than as a
    // wrong kind.
    if (value.isUndefined() || value.isNull()) {
        return fallback;
    }
    if (!value.isDouble()) {
        throw CalcError(QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
    }
    return value.toDouble();
}

QString StringOr(const QJsonObject& input, const char* key, const QString& fallback) {
    const QJsonValue value = Field(input, key);
    if (value.isUndefined() || value.isNull()) {
        return fallback;
    }
    if (!value.isString()) {
        throw CalcError(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
    }
    return value.toString();
}

}  // namespace korvel::calc
