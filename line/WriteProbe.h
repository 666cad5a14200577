#pragma once

#include <QString>

// Whether records can be written beside this file now: a small file is made in its folder, written, pushed to
// the disk and removed. A disk that is full, read-only or gone says so here, before a unit is started, rather
// than at that unit's record. Empty when they can; a pipe or a device is not probed.
QString recordsCannotBeWritten(const QString& path);
