#pragma once
#include <QString>

// The file name of a path: what follows its last "/" or "\", or the whole path when
// it has neither.
QString trim_name(const QString &path);
