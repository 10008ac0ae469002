#pragma once

#include "owners/OwnerRecord.h"
#include "sheets/SheetModels.h"
#include "sheets/SheetRecord.h"

#include <QString>

// The rows the crash-safety child saves, made the same way by the child and by the check: the
// i-th sheet and owner of run `run` are known from their description and tax number alone.
namespace korvel::store::crash {

inline QString KillSheetDescription(int run, int i) {
    return QStringLiteral("Φύλλο %1-%2").arg(run).arg(i);
}

inline int KillSheetType(int i) { return i % 5 + 1; }

inline sheets::SheetRecord KillSheet(int run, int i) {
    auto model = sheets::CreateSheetModel(KillSheetType(i), QStringLiteral("2020/01/01"));
    model->working.zonePrice.set(1000 + (run * 7 + i) % 900);
    model->working.se.set(1.2);
    model->working.to.set(250);
    model->working.tsao.set(1.6);
    model->working.so.set(1);
    model->working.k.set(0.9);
    model->numberField(QStringLiteral("edEpifaneia"))->leave(QString::number(50 + i % 200));
    model->description = KillSheetDescription(run, i);
    model->owner.surname = QStringLiteral("ΙΔΙΟΚΤΗΤΗΣ %1").arg(run);
    model->owner.afm = QStringLiteral("%1").arg(100000000 + run, 9, 10, QLatin1Char('0'));
    model->replayCoefficients();
    model->recalculateSheet();
    sheets::SheetRecord record;
    model->captureSheet(record);
    return record;
}

inline owners::OwnerRecord KillOwner(int run, int i) {
    owners::OwnerRecord owner;
    owner.afm = QStringLiteral("K%1-%2").arg(run).arg(i);
    owner.bigName = QStringLiteral("ΙΔΙΟΚΤΗΤΗΣ %1-%2").arg(run).arg(i);
    owner.hOdos = QString(40, QChar(u'Ω'));
    return owner;
}

}  // namespace korvel::store::crash
