#pragma once

class QWidget;

namespace korvel::updates {

// The silent new-version check of start-up: unless "autocheck.ini" exists or no update source is
// set, a fresh new-version window checks the server and is freed. It shows a window only when a newer version exists
// or the server cannot be reached; start-up goes on in every case.
void RunStartupVersionCheck(QWidget* parent);

// The main window's new-version tool: the new-version window, modal.
void ShowNewVersionWindow(QWidget* parent);

}  // namespace korvel::updates
