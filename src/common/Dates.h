#pragma once

#include <QString>

// Date texts of the system: typed and shown as DD/MM/YYYY, stored and compared as YYYY/MM/DD
// (whose text order is the date order).
namespace korvel {

// YYYY/MM/DD (fifth character '/') gives DD/MM/YYYY; any other text is taken as DD/MM/YYYY and
// gives YYYY/MM/DD; empty gives empty. Built purely from character positions.
QString SwapDateOrder(const QString& text);

// Cleans a typed DD/MM/YYYY date: day and month padded to two digits, blanks removed; an
// incomplete or impossible date gives the empty text.
QString NormaliseDate(const QString& text);

// The age of a building in whole years from its permit date, as the valuation rules count it.
// Both dates are DD/MM/YYYY.
int BuildingAge(const QString& calculationDate, const QString& permitDate);

// True when day/month/year form a date of the Gregorian calendar (years 1 to 9999).
bool IsValidDate(int year, int month, int day);

}  // namespace korvel
