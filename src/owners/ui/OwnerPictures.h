#pragma once

#include <QPixmap>

namespace korvel::owners {

// The small picture of the owner list that tells a natural person (a figure) from a legal
// person (a building), drawn so that no image file has to ship with the program.
QPixmap PersonTypePicture(int custType, int size = 48);

// The small search picture of the owner form (a magnifying glass).
QPixmap SearchPicture(int size = 20);

}  // namespace korvel::owners
