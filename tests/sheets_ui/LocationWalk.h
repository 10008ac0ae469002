#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace korvel::sheets::test {

// Fills a worksheet's location step as a user does: the area ΑΘΗΝ... through the area list, the
// main street whose name begins with `streetStart` through the street list, and the block in
// row `blockRow` of the block dialog, chosen with its coefficients. `inBlockDialog`, when given,
// runs while the block dialog is on screen with the block chosen, before it closes.
void WalkToBlock(QWidget* window, const QString& streetStart, int blockRow,
                 const std::function<void(QWidget* dialog)>& inBlockDialog = {});

}  // namespace korvel::sheets::test
