// The settings at start-up: made when missing, set aside when they cannot be
// read at all, repaired where values could not be read, and one box a start
// that tells what was done.
#pragma once

// Called by every LoadConfig before the values are read. Missing settings are
// written as an installation would; a settings file that cannot be read as
// settings (a folder, not a regular file, over 1 MiB, unreadable) is moved
// aside like a damaged option file (settings.ini.bad, .bad.1, ...) and written
// anew. Nothing is told here: the trouble waits for RepairUnreadSettings.
void PrepareSettingsFile();
// After the start-up's two reads: every value of StartupSettings the file
// does not hold readably is written back, so that the next start reads it
// quietly: a switch as an installation writes it (the game fell back on
// that), a key code as the game now holds it (the option file's, else the
// preset's). Then the start's one box about the settings is shown, when
// there is something to tell: it names the file and what went wrong, under
// a title that keeps the registry's words.
void RepairUnreadSettings();
// Back to a start that has found nothing (tests).
void ResetSettingsStart();
