// File dialogs and shell services: a file dialog restricted to one
// extension, handing a file to the shell to open or run; the dialog, the
// folder browser and the shell icon of a file entry are operations of
// UI_FileEntry (ui_fileentry.h) defined in dialogs.cpp.
#pragma once

#include "ui_fileentry.h"
#include "win_image.h"
#include "zcstring.h"

// Shows an open-file (open) or save-file dialog for files ending in
// "." + extension, starting in the folder of path; a name typed without an
// extension gets the dialog's default ".xxx". OK: path becomes the chosen
// full path and the result is true; otherwise path becomes "".
bool chooseFileByExtension(const CString& extension, bool open, CString& path);

// Asks the shell to open the file with the parameters, the folder being the
// working folder. Only the caller's own texts reach the shell: nothing here
// takes them from files, settings or drawings. An empty file does nothing.
void shellRun(const CString& folder, const CString& file, const CString& parameters);
// The same without parameters.
void shellOpen(const CString& folder, const CString& file);
