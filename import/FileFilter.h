#pragma once

#include <QString>

/// A file filter as the imports write it ("desc(*.a;*.b)|*.a;*.b|...") in Qt's form ("desc (*.a *.b);;...");
/// any other text (such as "*.*") gives every file.
QString QtFileFilter(const QString& filter);
