// Operations on the user tables of the working folder: owners stored and listed, worksheets
// stored, read back, listed and deleted, through the same library code the windows save with.

#include "CalcProtocol.h"
#include "SheetInput.h"

#include "data/DataModules.h"
#include "owners/OwnerRegister.h"
#include "owners/OwnerSheetFields.h"
#include "refdata/ReferenceSets.h"
#include "sheets/SheetModels.h"
#include "store/SheetLocation.h"
#include "store/StoredSheets.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <optional>
#include <variant>

namespace korvel::calc {
namespace {

using sheets::NumberField;
using sheets::SheetModel;

// The owner form's fields, by person type, and the register column each fills.
struct FormField {
    // Serves the store operations of the calc protocol, covering owners in the register and
    // worksheets in the store. Small helpers check the input JSON and throw CalcError on a wrong
    // type or range before handing values to the owner, sheet model and store library code.
    // Failure results from that code are also turned into CalcError. storeSheet builds a sheet
    // model, fills its owner and optional location, captures it into a record and stores it.
    // readSheet goes the other way: it shows a stored record in a fresh model and answers its
    // entries under the names a sheet input uses. Input keys that an operation does not read are
    // returned under ignored.
    const char* name;
    // The OwnerRecord text member this form field is written into, applied as owner.*member.
    QString owners::OwnerRecord::*member;
};
// Natural-person form names and their register columns; storeOwner reads only this table when
// cbNomiko is false, so any legal-person key given then ends up in ignored.
const FormField kNaturalPersonFields[] = {
    {"edAFM", &owners::OwnerRecord::afm},           {"edBigName", &owners::OwnerRecord::bigName},
    {"edName", &owners::OwnerRecord::name},         {"edFName", &owners::OwnerRecord::fName},
    {"edPhone", &owners::OwnerRecord::hPhone},      {"edMobilePhone", &owners::OwnerRecord::mobilePhone},
    {"edFax", &owners::OwnerRecord::fax},           {"edEmail", &owners::OwnerRecord::email},
    {"edHNomos", &owners::OwnerRecord::hNomos},     {"edHDimos", &owners::OwnerRecord::hDimos},
    {"edHDimDiam", &owners::OwnerRecord::hDimDiam}, {"edHOdos", &owners::OwnerRecord::hOdos},
    {"edHNum", &owners::OwnerRecord::hNum},         {"edHZip", &owners::OwnerRecord::hZip},
};
// Legal-person names carry the edN prefix and fill drast and doy in place of name and fName; afm,
// bigName, the contact columns and the address columns are shared with the natural-person table.
const FormField kLegalPersonFields[] = {
    {"edNAFM", &owners::OwnerRecord::afm},          {"edNBigName", &owners::OwnerRecord::bigName},
    {"edNDrast", &owners::OwnerRecord::drast},      {"edNDOY", &owners::OwnerRecord::doy},
    {"edNPhone", &owners::OwnerRecord::hPhone},     {"edNMobilePhone", &owners::OwnerRecord::mobilePhone},
    {"edNFax", &owners::OwnerRecord::fax},          {"edNEmail", &owners::OwnerRecord::email},
    {"edNNomos", &owners::OwnerRecord::hNomos},     {"edNDimos", &owners::OwnerRecord::hDimos},
    {"edNDimDiam", &owners::OwnerRecord::hDimDiam}, {"edNOdos", &owners::OwnerRecord::hOdos},
    {"edNNum", &owners::OwnerRecord::hNum},         {"edNZip", &owners::OwnerRecord::hZip},
};
// The owner form takes at most 40 characters in each text field.
constexpr int kOwnerTextRoom = 40;

// The worksheet's owner fields, as the owner step shows them.
const char* const kSheetOwnerFields[] = {"edBigName1", "edName1",    "edFName1",  "edAFM1",
                                         "edAddress1", "edZipCity1"};

// Accepts only JSON numbers with no fractional part: 3.0 passes, while 3.5 and the string "3"
// fail.
bool IsWhole(const QJsonValue& value) {
    return value.isDouble() && value.toDouble() == std::floor(value.toDouble());
}

// A missing or null key gives fallback; a present key must be a whole number, otherwise CalcError
// names the key.
int WholeOr(const QJsonObject& input, const char* key, int fallback) {
    const QJsonValue value = input.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        return fallback;
    }
    if (!IsWhole(value)) {
        throw CalcError(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
    }
    return value.toInt();
}

// A missing or null key reads as false; any non-boolean value, including 0 or the string "true",
// is refused.
bool BoolOr(const QJsonObject& input, const char* key) {
    const QJsonValue value = input.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        return false;
    }
    if (!value.isBool()) {
        throw CalcError(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
    }
    return value.toBool();
}

// EntType is required and limited to 1..5 for readSheet and deleteSheet, while listSheets does its
// own check and also allows 0.
int SheetType(const QJsonObject& input) {
    const int entType = RequireInteger(input, "EntType");
    if (entType < 1 || entType > 5) {
        throw CalcError(QStringLiteral("\"EntType\" must lie between 1 and 5"));
    }
    return entType;
}

// The fixed fields come first, then one entry per column of OwnerTextColumns, keyed by the column
// name and read through its member pointer.
QJsonObject OwnerJson(const owners::OwnerRecord& owner) {
    QJsonObject object{{QStringLiteral("Code"), owner.code},
                       {QStringLiteral("IsActive"), owner.isActive},
                       {QStringLiteral("CustType"), owner.custType},
                       {QStringLiteral("NomikiMorfi"), owner.nomikiMorfi}};
    for (const owners::OwnerTextColumn& column : owners::OwnerTextColumns()) {
        object.insert(QLatin1String(column.column), owner.*column.member);
    }
    return object;
}

OpRegistration storeOwnerOp("storeOwner", [](const QJsonObject& input) {
    owners::OwnerRecord owner;
    // 0 is used when edCustCode is absent; the code answered comes from SaveOwner's outcome, not
    // from this input.
    owner.code = WholeOr(input, "edCustCode", 0);
    if (owner.code < 0) {
        throw CalcError(QStringLiteral("\"edCustCode\" must not be negative"));
    }
    const bool legal = BoolOr(input, "cbNomiko");
    owner.custType = legal ? owners::kLegalPerson : owners::kNaturalPerson;
    // taken starts with the keys handled outside the form tables; cbFysiko is accepted but never
    // read, because cbNomiko alone decides the person type.
    QSet<QString> taken = {QStringLiteral("op"), QStringLiteral("edCustCode"),
                           QStringLiteral("cbNomiko"), QStringLiteral("cbFysiko")};
    // Each form name is marked taken, then its text is read through StringOr and must be at most
    // kOwnerTextRoom characters; longer text throws instead of being cut.
    const auto read = [&](const FormField& field) {
        const QString name = QLatin1String(field.name);
        taken.insert(name);
        const QString text = StringOr(input, field.name);
        if (text.size() > kOwnerTextRoom) {
            throw CalcError(QStringLiteral("\"%1\" holds more than %2 characters")
                                .arg(name)
                                .arg(kOwnerTextRoom));
        }
        owner.*field.member = text;
    };
    if (legal) {
        for (const FormField& field : kLegalPersonFields) {
            read(field);
        }
    } else {
        for (const FormField& field : kNaturalPersonFields) {
            read(field);
        }
    }
    // Every key left over, such as the other person type's fields, is collected; such keys do not
    // stop the save but are answered under ignored.
    QJsonArray ignored;
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (!taken.contains(it.key())) {
            ignored.append(it.key());
        }
    }
    const owners::OwnerSaveOutcome outcome = owners::SaveOwner(owner);
    // A storage failure carries its own error text; any other result that is not Saved becomes the
    // library's message for that result and person type.
    if (outcome.result == owners::OwnerSaveResult::StorageFailure) {
        throw CalcError(outcome.storageError);
    }
    if (outcome.result != owners::OwnerSaveResult::Saved) {
        throw CalcError(owners::OwnerSaveMessage(outcome.result, owner.custType));
    }
    QJsonObject answer{{QStringLiteral("code"), outcome.code}};
    if (!ignored.isEmpty()) {
        answer.insert(QStringLiteral("ignored"), ignored);
    }
    return answer;
});

OpRegistration listOwnersOp("listOwners", [](const QJsonObject& input) {
    const owners::OwnerFilter filter = BoolOr(input, "activeOnly")
                                           ? owners::OwnerFilter::ActiveOnly
                                           : owners::OwnerFilter::AnyOwner;
    QJsonArray list;
    QString error;
    // A null connection with an empty error is treated as an empty register, giving owners: []
    // instead of a failure.
    const auto connection = data::TfiFiles().openOwnerRegisterForReading(&error);
    if (!connection && !error.isEmpty()) {
        throw CalcError(error);
    }
    if (connection) {
        // ReadOwners can set error while still returning rows; the check after the loop then
        // throws and drops the partial list.
        for (const owners::OwnerRecord& owner :
             owners::ReadOwners(connection->database(), filter, &error)) {
            list.append(OwnerJson(owner));
        }
        if (!error.isEmpty()) {
            throw CalcError(error);
        }
    }
    return QJsonObject{{QStringLiteral("owners"), list}};
});

// The worksheet's owner: from the register by code, as the owner picker fills it, or typed in.
void TakeOwner(SheetModel& model, const QJsonObject& input) {
    // Owner keys may sit at the top level or under an owner object; value() takes the top-level
    // key when both are present.
    const QJsonObject nested = input.value(QStringLiteral("owner")).toObject();
    const auto value = [&](const char* key) {
        const QString name = QLatin1String(key);
        return input.contains(name) ? input.value(name) : nested.value(name);
    };
    const QJsonValue code = value("edCustCode");
    if (!code.isUndefined() && !code.isNull() && !IsWhole(code)) {
        throw CalcError(QStringLiteral("\"edCustCode\" must be a whole number"));
    }
    // A positive code wins over typed text: the register record's sheet fields are copied into the
    // model and typed owner keys are not read. A code of 0, a negative code, or an absent or null
    // code (toInt gives 0) falls through to the typed fields.
    if (code.toInt() > 0) {
        const std::optional<owners::OwnerRecord> owner = owners::ReadOwner(code.toInt());
        if (!owner) {
            throw CalcError(QStringLiteral("no owner has the code %1").arg(code.toInt()));
        }
        for (const owners::SheetOwnerField& field : owners::SheetOwnerFieldsFor(*owner)) {
            // Sheet owner fields for which the model has no text field are skipped, because
            // textField gives null for them.
            if (QString* text = model.textField(field.objectName)) {
                *text = field.text;
            }
        }
        model.owner.code = owner->code;
        return;
    }
    // Only the keys present are written, so fields left out keep what BuildSheetModel put in the
    // model.
    for (const char* key : kSheetOwnerFields) {
        const QJsonValue text = value(key);
        if (text.isUndefined() || text.isNull()) {
            continue;
        }
        if (!text.isString()) {
            throw CalcError(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
        }
        *model.textField(QLatin1String(key)) = text.toString();
    }
}

// An absent ticks key gives an empty list; a null ticks value is neither undefined nor an array,
// so it is refused.
std::vector<refdata::TickId> TicksOf(const QJsonObject& location) {
    std::vector<refdata::TickId> ticks;
    const QJsonValue value = location.value(QStringLiteral("ticks"));
    if (!value.isUndefined() && !value.isArray()) {
        throw CalcError(QStringLiteral("\"ticks\" must be an array of texts such as \"D1\""));
    }
    for (const QJsonValue& item : value.toArray()) {
        // A non-string item or a text that ParseTick does not know is refused with the same
        // message.
        const std::optional<refdata::TickId> tick = refdata::ParseTick(item.toString());
        if (!item.isString() || !tick) {
            throw CalcError(QStringLiteral("\"ticks\" holds an unknown box; use T1..T3, D1..D7 "
                                           "or O1..O7"));
        }
        ticks.push_back(*tick);
    }
    return ticks;
}

// The location step: the block's coefficients at the worksheet's date and the four periods.
void TakeLocation(SheetModel& model, const QJsonObject& location) {
    store::SheetLocationInput request;
    request.asCode = RequireInteger(location, "ASCode");
    request.programCode = RequireInteger(location, "ProgramCode");
    request.roadCode = RequireInteger(location, "street");
    request.blockCode = RequireInteger(location, "block");
    request.boxes = TicksOf(location);
    // Keys are converted with QString::toInt and values with QJsonValue::toInt, so a non-numeric
    // key or value becomes 0; keys that convert to the same number overwrite one another.
    const QJsonObject answers = location.value(QStringLiteral("answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        request.answers[it.key().toInt()] = it.value().toInt();
    }
    store::LocationServices services;
    try {
        // A false result means the block was not found for the worksheet's calcDate; reference
        // data errors raised while locating are turned into CalcError.
        if (!store::LocateSheet(model, request, services)) {
            throw CalcError(QStringLiteral("block %1 of street %2 is not in the reference set "
                                           "of %3")
                                .arg(request.blockCode)
                                .arg(request.roadCode)
                                .arg(model.calcDate));
        }
    } catch (const refdata::ReferenceDataError& error) {
        throw CalcError(QString::fromStdString(error.what()));
    }
    // The model is replayed and recalculated here, after LocateSheet has filled it, because
    // storeSheet captures the record right after this step returns.
    model.replayCoefficients();
    model.recalculateSheet();
}

OpRegistration storeSheetOp("storeSheet", [](const QJsonObject& input) {
    QJsonArray ignored;
    // ignored is passed to BuildSheetModel and is answered as it stands when it is not empty.
    const auto model = BuildSheetModel(input, ignored);
    model->description = RequireString(input, "EntypoDescr");
    if (model->description.size() > 50) {
        throw CalcError(QStringLiteral("\"EntypoDescr\" holds more than 50 characters"));
    }
    TakeOwner(*model, input);
    const QJsonValue location = input.value(QStringLiteral("location"));
    // location is optional: absent or null skips the step, an object runs it, and any other value
    // is refused.
    if (location.isObject()) {
        TakeLocation(*model, location.toObject());
    } else if (!location.isUndefined() && !location.isNull()) {
        throw CalcError(QStringLiteral("\"location\" must be an object"));
    }
    // As the window saves: the worksheet captured into the record, which the store writes.
    sheets::SheetRecord record;
    model->captureSheet(record);
    const store::StoreSheetOutcome outcome =
        store::StoreNewSheet(record, BoolOr(input, "replace"));
    if (outcome.result == store::StoreSheetResult::StorageFailure) {
        throw CalcError(outcome.storageError);
    }
    if (outcome.result != store::StoreSheetResult::Stored) {
        throw CalcError(store::StoreSheetMessage(outcome.result));
    }
    QJsonObject answer{{QStringLiteral("AA"), outcome.aa},
                       {QStringLiteral("EntType"), model->entType()},
                       {QStringLiteral("replaced"), outcome.replaced}};
    if (!ignored.isEmpty()) {
        answer.insert(QStringLiteral("ignored"), ignored);
    }
    return answer;
});

// A stored field's value as the `sheet` operation answers it: boxes true or false, list
// positions and numbers as numbers, texts as texts.
QJsonValue FieldJson(SheetModel& model, const QString& name) {
    const SheetModel::FieldRef ref = model.field(name);
    // FieldRef holds one of four pointer types; a null bool pointer matches none of the later
    // checks and gives a null JSON value, which readSheet treats as a layout place the model does
    // not bind.
    if (const auto flag = std::get_if<bool*>(&ref); flag != nullptr && *flag != nullptr) {
        return **flag;
    }
    if (const auto choice = std::get_if<int*>(&ref)) {
        return **choice;
    }
    if (const auto number = std::get_if<NumberField*>(&ref)) {
        return (*number)->value();
    }
    if (const auto text = std::get_if<QString*>(&ref)) {
        return **text;
    }
    return QJsonValue();
}

// Computed outputs are edSynt-prefixed coefficients and the two value fields; readSheet answers
// them on their own and keeps them out of fields.
bool IsResultField(const QString& name) {
    return name.startsWith(QLatin1String("edSynt")) || name == QLatin1String("edAxia") ||
           name == QLatin1String("edAxiameridioy");
}

OpRegistration readSheetOp("readSheet", [](const QJsonObject& input) {
    const int entType = SheetType(input);
    const int aa = RequireInteger(input, "AA");
    sheets::SheetRecord record;
    QString error;
    // A failed read with no error text is reported as no such sheet; otherwise the store's own
    // error text is passed on.
    if (!store::ReadStoredSheet(entType, aa, record, &error)) {
        throw CalcError(error.isEmpty()
                            ? QStringLiteral("no stored sheet of type %1 has AA %2").arg(entType).arg(aa)
                            : error);
    }
    // The model is created for the record's own calcDate before showSheet fills it from the
    // record.
    auto model = sheets::CreateSheetModel(entType, record.details.calcDate());
    model->showSheet(record);

    QJsonObject answer{{QStringLiteral("EntType"), entType},
                       {QStringLiteral("AA"), aa},
                       {QStringLiteral("EntypoDescr"), record.entypoDescr},
                       {QStringLiteral("CalcDate"), model->calcDate},
                       {QStringLiteral("edCustCode"), model->owner.code}};
    for (const char* key : kSheetOwnerFields) {
        answer.insert(QLatin1String(key), *model->textField(QLatin1String(key)));
    }
    answer.insert(QStringLiteral("owner"),
                  QJsonObject{{QStringLiteral("cbKyriotita1"), model->owner.kind},
                              {QStringLiteral("edPososto1"), model->owner.share},
                              {QStringLiteral("edEpikDate1"), model->owner.birthDate}});
    // The stored coefficients and values under the names the `sheet` operation answers.
    for (int n = 1; n <= model->coefficientCount(); ++n) {
        // Only coefficient numbers the model has are answered, as edSynt1, edSynt2 and so on up to
        // coefficientCount.
        if (model->hasCoefficient(n)) {
            answer.insert(QStringLiteral("edSynt%1").arg(n), model->coefficient(n).value());
        }
    }
    answer.insert(QStringLiteral("edAxia"), model->axia.value());
    answer.insert(QStringLiteral("edAxiameridioy"), model->axiaMeridioy.value());
    answer.insert(QStringLiteral("edAge1"), model->owner.age.value());
    answer.insert(QStringLiteral("edDekata1"), model->owner.tenths.value());
    answer.insert(QStringLiteral("lbAntikeimenikiAxia"), model->lbAntikeimenikiAxia);
    answer.insert(QStringLiteral("lbForologiteaAxia"), model->lbForologiteaAxia);
    answer.insert(QStringLiteral("lbKyriosForos"), model->lbKyriosForos);
    // The entries, in the form a `sheet` input takes them.
    QJsonObject fields;
    // The flag layout is walked first, then the value layout; empty names are gaps in the layout,
    // and result fields are answered elsewhere.
    for (const QString& name : model->flagLayout() + model->valueLayout()) {
        if (name.isEmpty() || IsResultField(name)) {
            continue;
        }
        const QJsonValue value = FieldJson(*model, name);
        if (value.isNull()) {
            continue;  // a place of the layout the worksheet does not bind
        }
        // edPalaiotita is answered at the top level as well as inside fields.
        if (name == QLatin1String("edPalaiotita")) {
            answer.insert(name, value);
        }
        fields.insert(name, value);
    }
    answer.insert(QStringLiteral("fields"), fields);
    const sheets::WorkingCoefficients& working = model->working;
    answer.insert(QStringLiteral("coefficients"),
                  QJsonObject{{QStringLiteral("edZoni"), working.zone},
                              {QStringLiteral("edTZ"), working.zonePrice.text()},
                              {QStringLiteral("edSE"), working.se.text()},
                              {QStringLiteral("edSAO"), working.saoCode},
                              {QStringLiteral("edTSAO"), working.tsao.text()},
                              {QStringLiteral("edSO"), working.so.text()},
                              {QStringLiteral("edTO"), working.to.text()},
                              {QStringLiteral("edK"), working.k.text()}});
    QJsonObject history;
    // history holds one object per period, keyed by PeriodSuffix, with that period's row texts
    // under the FieldNames entries in row order.
    for (int period = 0; period < sheets::kPeriodCount; ++period) {
        QJsonObject column;
        for (int row = 0; row < sheets::CoefficientColumn::RowCount; ++row) {
            column.insert(sheets::CoefficientColumn::FieldNames()[static_cast<std::size_t>(row)],
                          model->history[static_cast<std::size_t>(period)]
                              .texts[static_cast<std::size_t>(row)]);
        }
        history.insert(sheets::PeriodSuffix(static_cast<sheets::Period>(period)), column);
    }
    answer.insert(QStringLiteral("history"), history);
    QJsonArray frontage;
    // Ticked frontage boxes are listed as T1..T3, then D1..D7, then O1..O7, the same names that
    // TicksOf accepts.
    for (const QString& side : {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}) {
        if (model->frontage.isTicked(sheets::FrontageSelection::IndexOf(side))) {
            frontage.append(side);
        }
    }
    for (const char group : {'D', 'O'}) {
        for (int n = 1; n <= 7; ++n) {
            const QString side = QStringLiteral("%1%2").arg(QLatin1Char(group)).arg(n);
            if (model->frontage.isTicked(sheets::FrontageSelection::IndexOf(side))) {
                frontage.append(side);
            }
        }
    }
    answer.insert(QStringLiteral("frontage"), frontage);
    // dimos repeats the municipality at the top level; it also appears as edDimos inside location.
    answer.insert(QStringLiteral("dimos"), model->location.municipality);
    const sheets::LocationEntries& place = model->location;
    QJsonObject location{{QStringLiteral("edDimosCode"), place.areaCode},
                         {QStringLiteral("edProgramCode"), place.programCode},
                         {QStringLiteral("edDromosCode"), place.streetCode},
                         {QStringLiteral("edOTCode"), place.blockCode},
                         {QStringLiteral("edPeriferia"), place.region},
                         {QStringLiteral("edPerEnotita"), place.regionalUnit},
                         {QStringLiteral("edDimos"), place.municipality},
                         {QStringLiteral("edDimEnotita"), place.municipalUnit},
                         {QStringLiteral("edOikismos"), place.settlement},
                         {QStringLiteral("edOdos1"), place.mainStreet},
                         {QStringLiteral("edNumber"), place.streetNumber}};
    // The five other streets go to edOdos2 through edOdos6, following edOdos1 for the main street.
    for (int street = 0; street < 5; ++street) {
        location.insert(QStringLiteral("edOdos%1").arg(street + 2),
                        place.otherStreets[static_cast<std::size_t>(street)]);
    }
    answer.insert(QStringLiteral("location"), location);
    return answer;
});

OpRegistration listSheetsOp("listSheets", [](const QJsonObject& input) {
    // EntType is optional here and may be 0, unlike in SheetType, although the error text still
    // says 1 to 5.
    const int entType = WholeOr(input, "EntType", 0);
    if (entType < 0 || entType > 5) {
        throw CalcError(QStringLiteral("\"EntType\" must lie between 1 and 5"));
    }
    QString error;
    const std::vector<store::StoredSheetSummary> found =
        store::ListStoredSheets(entType, StringOr(input, "afm"), &error);
    // Any error text counts as a failure, even when some summaries were returned.
    if (!error.isEmpty()) {
        throw CalcError(error);
    }
    QJsonArray list;
    for (const store::StoredSheetSummary& sheet : found) {
        list.append(QJsonObject{{QStringLiteral("EntType"), sheet.entType},
                                {QStringLiteral("AA"), sheet.aa},
                                {QStringLiteral("EntypoDescr"), sheet.description},
                                {QStringLiteral("IdioktitisAFM"), sheet.ownerAfm},
                                {QStringLiteral("IdioktitisName"), sheet.ownerName},
                                {QStringLiteral("AntikeimenikiAxia"), sheet.objectiveValue},
                                {QStringLiteral("ForologiteaAxiaEnfia"), sheet.taxableValue},
                                {QStringLiteral("KyriosForosEnfia"), sheet.mainTax},
                                {QStringLiteral("CalcDate"), sheet.calcDate}});
    }
    return QJsonObject{{QStringLiteral("sheets"), list}};
});

OpRegistration deleteSheetOp("deleteSheet", [](const QJsonObject& input) {
    const int entType = SheetType(input);
    const int aa = RequireInteger(input, "AA");
    QString error;
    // Deleted returns and NotFound throws inside the switch; StorageFailure breaks out to the
    // final throw, which uses the store's error text.
    switch (store::DeleteStoredSheet(entType, aa, &error)) {
        case store::DeleteSheetResult::Deleted:
            return QJsonObject{{QStringLiteral("deleted"), true}};
        case store::DeleteSheetResult::NotFound:
            throw CalcError(
                QStringLiteral("no stored sheet of type %1 has AA %2").arg(entType).arg(aa));
        case store::DeleteSheetResult::StorageFailure:
            break;
    }
    throw CalcError(error);
});

}  // namespace
}  // namespace korvel::calc
