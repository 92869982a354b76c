#pragma once

#include <vector>

#include <QString>
#include <QStringList>

/// Writes an .xlsx workbook of one sheet whose rows hold the texts from A1 (empty texts are empty cells).
bool WriteSheet(const QString& path, const std::vector<QStringList>& rows);

/// One character field of a dBase file: its name, its type letter ('C' text, 'D' date yyyymmdd) and width.
struct DbfField {
    const char* name;
    char type;
    int width;
};

/// Writes a dBase file with the fields and records (texts in GBK).
bool WriteDbf(const QString& path, const std::vector<DbfField>& fields, const std::vector<QStringList>& records);
