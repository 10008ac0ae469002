// Operations of the worksheet engine: a whole worksheet reopened and recalculated, and the
// ownership routines.

#include "CalcProtocol.h"
#include "SheetInput.h"

#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "refdata/ValueRanges.h"
#include "sheets/Ownership.h"
#include "sheets/SheetModels.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace korvel::calc {
namespace {

using sheets::NumberField;
using sheets::SheetModel;

// A number as the user would type it: decimal comma, no thousands points.
QString TypedNumber(double value) {
    // Formats with 15 significant digits in 'g' form, then replaces the point with
    // kDecimalSeparator; for example 1234.5 becomes "1234" + separator + "5". Very large or very
    // small values come out in exponent form.
    return QString::number(value, 'g', 15).replace(u'.', kDecimalSeparator);
}

// A text field's content: a text as given, a number in the typed form.
QString TextOf(const QJsonValue& value) {
    // Values that are neither strings nor numbers, such as booleans, give an empty text.
    return value.isDouble() ? TypedNumber(value.toDouble()) : value.toString();
}

// An absent or null key gives an empty object, so a loop over it does nothing; any other
// non-object value fails.
QJsonObject ObjectOr(const QJsonObject& input, const char* key) {
    const QJsonValue value = input.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        return {};
    }
    if (!value.isObject()) {
        throw CalcError(QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
    }
    return value.toObject();
}

// The kind of ownership (list position 0 to 4), the same for "owner" and "fields".
int OwnershipKind(const QJsonValue& value) {
    // toInt(-1) turns a non-number into -1, which the range test then rejects.
    const int kind = value.toInt(-1);
    if (kind < 0 || kind > 4) {
        throw CalcError(QStringLiteral("\"cbKyriotita1\" must lie between 0 and 4"));
    }
    return kind;
}

// A list position: a whole number, -1 for none.
int ListPosition(const QString& name, const QJsonValue& value) {
    // The ownership list keeps its own 0..4 range and its own message.
    if (name == QStringLiteral("cbKyriotita1")) {
        return OwnershipKind(value);
    }
    // true gives 1 and false gives 0, while a non-number gives -2, which is out of range. Only
    // whole numbers from -1 to 1000 pass; for example 2.5 and 1001 both fail.
    const double position = value.isBool() ? (value.toBool() ? 1 : 0) : value.toDouble(-2);
    if (!(position >= -1 && position <= 1000) || position != std::floor(position)) {
        throw CalcError(
            QStringLiteral("\"%1\" must be a list position from 0 up (-1 for none)").arg(name));
    }
    return static_cast<int>(position);
}

// A zone price given to the worksheet (the location's edTZ, a history column's edZonePrice)
// must be one the reference data could hold: never negative, never beyond kZonePriceMaximum.
void CheckZonePrice(const QString& name, const QJsonValue& value) {
    // Only edTZ and names starting with edZonePrice are checked. A text that FloatFieldValue does
    // not read as a number passes unchecked.
    const bool zonePrice =
        name == QStringLiteral("edTZ") || name.startsWith(QStringLiteral("edZonePrice"));
    if (!zonePrice) {
        return;
    }
    const std::optional<double> price = value.isDouble()
                                            ? std::optional<double>(value.toDouble())
                                            : FloatFieldValue(value.toString());
    if (price && !(*price >= 0 && *price <= refdata::kZonePriceMaximum)) {
        throw CalcError(QStringLiteral("\"%1\" must lie between 0 and %2")
                            .arg(name)
                            .arg(refdata::kZonePriceMaximum, 0, 'f', 0));
    }
}

// Puts an entry into the worksheet as the window shows it: boxes ticked, list positions chosen,
// numbers typed and left, texts typed. False for a name the worksheet does not have.
bool ShowEntry(SheetModel& model, const QString& name, const QJsonValue& value) {
    // The alternative held by FieldRef gives the field's kind, tried in the order flag, list
    // position, number, text. A null flag pointer matches no branch, so the name counts as one the
    // worksheet does not have.
    const SheetModel::FieldRef ref = model.field(name);
    if (const auto flag = std::get_if<bool*>(&ref); flag != nullptr && *flag != nullptr) {
        model.setFlag(name, value.toBool());
        return true;
    }
    if (const auto choice = std::get_if<int*>(&ref)) {
        **choice = ListPosition(name, value);
        return true;
    }
    if (const auto number = std::get_if<NumberField*>(&ref)) {
        const QString typed = TextOf(value);
        // leave() takes the typed text as if the user tabbed out of the field. When it refuses, a
        // text that reads as a number outside the field's range gets the range message with the
        // name; any other text gets the conversion message.
        if (!(*number)->leave(typed)) {
            const std::optional<double> read = FloatFieldValue(typed);
            if (read && !IsFieldValue(*read)) {
                throw CalcError(QStringLiteral("\"%1\": %2").arg(name, FieldRangeErrorText(typed)));
            }
            throw CalcError(ConversionErrorText(typed));
        }
        return true;
    }
    if (const auto text = std::get_if<QString*>(&ref)) {
        **text = TextOf(value);
        return true;
    }
    return false;
}

// A value the program sets into a field (location coefficients, stored coefficients).
bool SetEntry(SheetModel& model, const QString& name, const QJsonValue& value) {
    // The zone-price check runs before the lookup, so it applies even to a name that is later
    // ignored.
    CheckZonePrice(name, value);
    const SheetModel::FieldRef ref = model.field(name);
    // Number fields take numbers directly after the IsFieldValue test, and take texts through
    // showText, without the conversion leave() does. Every other kind falls to ShowEntry and
    // behaves as typed.
    if (const auto number = std::get_if<NumberField*>(&ref)) {
        if (value.isDouble()) {
            if (!IsFieldValue(value.toDouble())) {
                throw CalcError(
                    QStringLiteral("\"%1\" is larger than a field holds (below 1e15 in size)")
                        .arg(name));
            }
            (*number)->set(value.toDouble());
        } else {
            (*number)->showText(value.toString());
        }
        return true;
    }
    return ShowEntry(model, name, value);
}

// Uses the key names the "enfia" operation reads, so the echoed input has the same shape as that
// operation's input.
QJsonObject EnfiaInputJson(const tax::EnfiaInput& input) {
    QJsonArray marks;
    for (const QString& mark : input.marks) {
        marks.append(mark);
    }
    return QJsonObject{{QStringLiteral("calcDate"), input.calcDate},
                       {QStringLiteral("sheetNumber"), input.sheetNumber},
                       {QStringLiteral("marks"), marks},
                       {QStringLiteral("frontageCount"), input.frontageCount},
                       {QStringLiteral("group"), input.group},
                       {QStringLiteral("category"), input.category},
                       {QStringLiteral("specialCode"), input.specialCode},
                       {QStringLiteral("floorNumber"), input.floorNumber},
                       {QStringLiteral("floorText"), input.floorText},
                       {QStringLiteral("area"), input.area},
                       {QStringLiteral("auxArea"), input.auxArea},
                       {QStringLiteral("permitYear"), input.permitYear},
                       {QStringLiteral("ownershipCode"), input.ownershipCode},
                       {QStringLiteral("share"), input.share},
                       {QStringLiteral("birthYear"), input.birthYear},
                       {QStringLiteral("plotArea"), input.plotArea},
                       {QStringLiteral("plotOwnershipCode"), input.plotOwnershipCode},
                       {QStringLiteral("plotShare"), input.plotShare},
                       {QStringLiteral("plotBirthYear"), input.plotBirthYear},
                       {QStringLiteral("totalBuiltArea"), input.totalBuiltArea},
                       {QStringLiteral("zonePrice"), input.zonePrice},
                       {QStringLiteral("prevZonePrice"), input.prevZonePrice},
                       {QStringLiteral("SE"), input.SE},
                       {QStringLiteral("TSAO"), input.TSAO},
                       {QStringLiteral("SO"), input.SO},
                       {QStringLiteral("TO"), input.TO},
                       {QStringLiteral("K"), input.K},
                       {QStringLiteral("dimos"), input.dimos}};
}

// Gives the same keys the "enfia" operation returns.
QJsonObject EnfiaResultJson(const tax::EnfiaResult& result) {
    return QJsonObject{{QStringLiteral("buildingTax"), result.buildingTax},
                       {QStringLiteral("plotTax"), result.plotTax},
                       {QStringLiteral("mainTax"), result.mainTax},
                       {QStringLiteral("taxableBuilding"), result.taxableBuilding},
                       {QStringLiteral("taxablePlot"), result.taxablePlot},
                       {QStringLiteral("taxableValue"), result.taxableValue}};
}

}  // namespace

// Entries are applied in a fixed order: coefficients, history, frontage, municipality, owner,
// fields, stored. For a name given in more than one group, the later group wins. CreateSheetModel
// returns null for an EntType it does not know.
std::unique_ptr<SheetModel> BuildSheetModel(const QJsonObject& input, QJsonArray& ignored) {
    const int entType = RequireInteger(input, "EntType");
    auto model = sheets::CreateSheetModel(entType, RequireString(input, "CalcDate"));
    if (!model) {
        throw CalcError(QStringLiteral("\"EntType\" must lie between 1 and 5"));
    }

    const QJsonObject coefficients = ObjectOr(input, "coefficients");
    for (auto it = coefficients.begin(); it != coefficients.end(); ++it) {
        if (!SetEntry(*model, it.key(), it.value())) {
            ignored.append(it.key());
        }
    }
    const QJsonObject history = ObjectOr(input, "history");
    // Each history column is keyed by its period suffix, and every name in it gets that suffix
    // appended. Numbers are turned into typed text first, so number fields show them through
    // showText and skip the IsFieldValue test.
    for (int period = 0; period < sheets::kPeriodCount; ++period) {
        const QString suffix = sheets::PeriodSuffix(static_cast<sheets::Period>(period));
        const QJsonObject column = history.value(suffix).toObject();
        for (auto it = column.begin(); it != column.end(); ++it) {
            if (!SetEntry(*model, it.key() + suffix,
                          it.value().isDouble() ? QJsonValue(TypedNumber(it.value().toDouble()))
                                                : it.value())) {
                ignored.append(it.key() + suffix);
            }
        }
    }
    // An absent or null "frontage" reads as an empty array. Each side named must be one tick()
    // accepts.
    const QJsonValue frontage = input.value(QStringLiteral("frontage"));
    if (!frontage.isUndefined() && !frontage.isNull() && !frontage.isArray()) {
        throw CalcError(QStringLiteral("\"frontage\" must be an array of names"));
    }
    for (const QJsonValue& side : frontage.toArray()) {
        if (!model->frontage.tick(side.toString())) {
            throw CalcError(
                QStringLiteral("\"frontage\": unknown side \"%1\"").arg(side.toString()));
        }
    }
    model->location.municipality = StringOr(input, "dimos");

    const QJsonObject owner = ObjectOr(input, "owner");
    // The ownership kind and the share change only when present, and the share is cut to 7
    // characters. The birth date is always set and is empty when absent or not a string.
    if (owner.contains(QStringLiteral("cbKyriotita1"))) {
        model->owner.kind = OwnershipKind(owner.value(QStringLiteral("cbKyriotita1")));
    }
    if (owner.contains(QStringLiteral("edPososto1"))) {
        model->owner.share = TextOf(owner.value(QStringLiteral("edPososto1"))).left(7);
    }
    model->owner.birthDate = owner.value(QStringLiteral("edEpikDate1")).toString();

    // "fields" go in as typed; "stored" values follow through SetEntry, so on a shared name the
    // stored value is the one kept.
    const QJsonObject fields = ObjectOr(input, "fields");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!ShowEntry(*model, it.key(), it.value())) {
            ignored.append(it.key());
        }
    }
    const QJsonObject stored = ObjectOr(input, "stored");
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (!SetEntry(*model, it.key(), it.value())) {
            ignored.append(it.key());
        }
    }

    // Coefficients are replayed only after every entry is in place, and the results are
    // recalculated only after that replay.
    model->replayCoefficients();
    model->recalculateSheet();
    return model;
}

// Reports edSyntN only for the coefficients the worksheet has, from 1 to coefficientCount, and
// edPalaiotita only when that field exists. "ignored" is added only when it is not empty.
QJsonObject SheetAnswer(SheetModel& sheet, const QJsonArray& ignored) {
    SheetModel* model = &sheet;
    QJsonObject output;
    for (int n = 1; n <= model->coefficientCount(); ++n) {
        if (model->hasCoefficient(n)) {
            output.insert(QStringLiteral("edSynt%1").arg(n), model->coefficient(n).value());
        }
    }
    output.insert(QStringLiteral("edAxia"), model->axia.value());
    output.insert(QStringLiteral("edAxiameridioy"), model->axiaMeridioy.value());
    if (const NumberField* years = model->numberField(QStringLiteral("edPalaiotita"))) {
        output.insert(QStringLiteral("edPalaiotita"), years->value());
    }
    output.insert(QStringLiteral("edAge1"), model->owner.age.value());
    output.insert(QStringLiteral("edDekata1"), model->owner.tenths.value());
    output.insert(QStringLiteral("lbAntikeimenikiAxia"), model->lbAntikeimenikiAxia);
    output.insert(QStringLiteral("lbForologiteaAxia"), model->lbForologiteaAxia);
    output.insert(QStringLiteral("lbKyriosForos"), model->lbKyriosForos);
    output.insert(QStringLiteral("shown"), QJsonArray::fromStringList(model->shownPanels()));
    output.insert(QStringLiteral("enfiaInput"), EnfiaInputJson(model->enfiaInput));
    output.insert(QStringLiteral("enfia"), EnfiaResultJson(model->enfiaResult));
    if (!ignored.isEmpty()) {
        output.insert(QStringLiteral("ignored"), ignored);
    }
    return output;
}

namespace {

// "sheet" returns the reopened worksheet's answer; the model is freed when the lambda returns.
OpRegistration sheetOp("sheet", [](const QJsonObject& input) {
    QJsonArray ignored;
    const auto model = BuildSheetModel(input, ignored);
    return SheetAnswer(*model, ignored);
});

// The ownership routines are thin wrappers: a missing or ill-typed argument fails in RequireString
// or RequireInteger before the routine runs.
OpRegistration shareOp("OwnershipShare", [](const QJsonObject& input) {
    const sheets::OwnershipFraction share = sheets::OwnershipShare(RequireString(input, "text"));
    return QJsonObject{{QStringLiteral("numerator"), share.numerator},
                       {QStringLiteral("denominator"), share.denominator}};
});

OpRegistration usufructAgeOp("UsufructAge", [](const QJsonObject& input) {
    return QJsonObject{
        {QStringLiteral("result"),
         sheets::UsufructAge(RequireString(input, "calcDate"), RequireString(input, "birthDate"))}};
});

OpRegistration usufructFractionOp("UsufructFraction", [](const QJsonObject& input) {
    return QJsonObject{
        {QStringLiteral("result"),
         sheets::UsufructFraction(RequireInteger(input, "kind"), RequireInteger(input, "age"))}};
});

}  // namespace
}  // namespace korvel::calc
