#pragma once

#include <memory>

class QWidget;

// The worksheet windows by sheet type, for the main window and the lists.
namespace korvel::sheets {

class SheetWindow;

// A new window of the sheet type; null for a type this build has no window for.
std::unique_ptr<SheetWindow> CreateSheetWindow(int entType, QWidget* parent);

// A new, empty worksheet of the type, shown modally and freed on closing.
void OpenNewSheet(int entType, QWidget* parent);

// The sheet last read into the process-wide record (ReadSheetRow or LoadSheet), opened in a
// window of its type and shown modally; false when the type has no window.
bool OpenStoredSheet(QWidget* parent);

}  // namespace korvel::sheets
