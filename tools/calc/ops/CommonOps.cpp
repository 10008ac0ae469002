// Operations of the shared number, date and text routines.

#include "CalcProtocol.h"

#include "common/Dates.h"
#include "common/Interpolation.h"
#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "common/TaxNumber.h"
#include "common/TextRoutines.h"

#include <QJsonObject>

namespace korvel::calc {
namespace {

// Answers under "result", while format, money and editFloat answer under "text".
QJsonObject TextResult(const QString& text) { return {{QStringLiteral("result"), text}}; }

OpRegistration formatOp("format", [](const QJsonObject& input) {
    const int decimals = RequireInteger(input, "decimals");
    // E.g. 16 or -1 is refused before any formatting.
    if (decimals < 0 || decimals > 15) {
        throw CalcError(QStringLiteral("\"decimals\" must lie between 0 and 15"));
    }
    return QJsonObject{{QStringLiteral("text"), FormatNumber(RequireNumber(input, "value"), decimals)}};
});

OpRegistration moneyOp("money", [](const QJsonObject& input) {
    return QJsonObject{{QStringLiteral("text"), FormatMoney(RequireNumber(input, "value"))}};
});

OpRegistration editFloatOp("editFloat", [](const QJsonObject& input) {
    const int decimals = RequireInteger(input, "decimals");
    if (decimals < 0 || decimals > 15) {
        throw CalcError(QStringLiteral("\"decimals\" must lie between 0 and 15"));
    }
    NumberFieldState state;
    // When both are given, "typed" wins and "set" is ignored.
    if (input.contains(QStringLiteral("typed"))) {
        const QString typed = RequireString(input, "typed");
        // An empty result means the text could not be taken as a number; the error then uses the
        // conversion message for that text.
        const std::optional<NumberFieldState> left = TypeAndLeaveFloatField(typed, decimals);
        if (!left) {
            throw CalcError(ConversionErrorText(typed));
        }
        state = *left;
    } else if (input.contains(QStringLiteral("set"))) {
        const double value = RequireNumber(input, "set");
        // Refuses values whose size is 1e15 or more, as the message says.
        if (!IsFieldValue(value)) {
            throw CalcError(QStringLiteral("\"set\" is larger than a field holds (below 1e15 "
                                           "in size)"));
        }
        state = SetFloatField(value, decimals);
    } else {
        throw CalcError(QStringLiteral("either \"typed\" or \"set\" is needed"));
    }
    return QJsonObject{{QStringLiteral("text"), state.text}, {QStringLiteral("value"), state.value}};
});

OpRegistration afmOp("IsValidAFM", [](const QJsonObject& input) {
    return QJsonObject{{QStringLiteral("result"), IsValidAFM(RequireString(input, "text"))}};
});

OpRegistration swapOp("SwapDateOrder", [](const QJsonObject& input) {
    return TextResult(SwapDateOrder(RequireString(input, "text")));
});

OpRegistration normaliseOp("NormaliseDate", [](const QJsonObject& input) {
    return TextResult(NormaliseDate(RequireString(input, "text")));
});

OpRegistration groupOp("GroupThousands", [](const QJsonObject& input) {
    return TextResult(GroupThousands(RequireString(input, "text")));
});

OpRegistration starOp("TextBeforeStar", [](const QJsonObject& input) {
    return TextResult(TextBeforeStar(RequireString(input, "text")));
});

OpRegistration ageOp("BuildingAge", [](const QJsonObject& input) {
    return QJsonObject{{QStringLiteral("result"),
                        BuildingAge(RequireString(input, "calcDate"),
                                    RequireString(input, "permitDate"))}};
});

OpRegistration upperOp("GreekUpperChar", [](const QJsonObject& input) {
    const QString text = RequireString(input, "char");
    // size counts UTF-16 units, so a character outside the Basic Multilingual Plane has size 2 and
    // is refused.
    if (text.size() != 1) {
        throw CalcError(QStringLiteral("\"char\" must be one character"));
    }
    return TextResult(QString(GreekUpperChar(text[0])));
});

OpRegistration interpolateOp("Interpolate", [](const QJsonObject& input) {
    const InterpolationResult result =
        Interpolate(RequireNumber(input, "x"), RequireNumber(input, "x1"),
                    RequireNumber(input, "y1"), RequireNumber(input, "x2"),
                    RequireNumber(input, "y2"));
    // y is answered even when ok is false, so the caller must check ok before using y.
    return QJsonObject{{QStringLiteral("ok"), result.ok}, {QStringLiteral("y"), result.y}};
});

}  // namespace
}  // namespace korvel::calc
