#pragma once

#include "sheets/FixedBlock.h"

// The worksheet's copy of the location state (area, street, city block, frontages), kept as the
// 716-byte block that the Details image carries. The reference-data engine owns its inner
// layout; the worksheet reads only the area selection and the street number from it.
namespace korvel::sheets {

class LocationState : public FixedBlock<716> {
public:
    int areaCode() const { return int32(0); }
    void setAreaCode(int code) { setInt32(0, code); }
    QString region() const { return text(4, 50); }
    QString regionalUnit() const { return text(55, 50); }
    QString municipality() const { return text(106, 50); }
    QString municipalUnit() const { return text(157, 50); }
    QString settlement() const { return text(208, 50); }
    void setRegion(const QString& value) { setText(4, 50, value); }
    void setRegionalUnit(const QString& value) { setText(55, 50, value); }
    void setMunicipality(const QString& value) { setText(106, 50, value); }
    void setMunicipalUnit(const QString& value) { setText(157, 50, value); }
    void setSettlement(const QString& value) { setText(208, 50, value); }
    int programCode() const { return int32(259); }
    void setProgramCode(int code) { setInt32(259, code); }
    int streetCode() const { return int16(263); }
    void setStreetCode(int code) { setInt16(263, static_cast<std::int16_t>(code)); }
    QString mainStreet() const { return text(265, 30); }
    void setMainStreet(const QString& value) { setText(265, 30, value); }
    QString streetNumber() const { return text(550, 3); }
    void setStreetNumber(const QString& value) { setText(550, 3, value); }
};

}  // namespace korvel::sheets
