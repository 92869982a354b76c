#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The server side of the bulk loader's upload services svc_begin_impt, svc_begin_tran and svc_end_tran. An
// upload is two files in the server's data folder: "<name>.ctl" (table, control field list, direct flag) and
// "<name>.dat" (the data lines). A data line holds each value in double quotes, an inner double quote doubled,
// the values separated by ','; a line break inside a quoted value belongs to the value; lines end with CR LF.

/// Registers the three handlers with the service bus / takes them off again. An upload loads only into one of
/// `tables` (compared without regard to case): a packet naming any other table is refused.
void registerDbfLoadServices(const QStringList& tables);
void unregisterDbfLoadServices();

/// The folder the uploads are kept in ("dbfload" beside the host).
QString DbfUploadFolder();

/// One data line of the upload format, without its line end.
QString DbfUploadLine(const QStringList& values);
/// The rows of an upload text; raises MavuError for an unterminated quoted value or text outside quotes.
std::vector<QStringList> ParseDbfUpload(const QString& text);
