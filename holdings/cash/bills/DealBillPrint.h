#pragma once

#include <QString>

#include "holdings/cash/bills/BillFields.h"

// The payment order's document: the template from the interface paths, its form fields filled from the bill table
// (with the bank dialog when the template holds a field the operator edits), the saved copy under the document
// directory and its preview.

/// The document directory: [PaymentOrder] DocDir of the host's ini, by default "doc" beside the host executable;
/// a writable data folder when that one cannot be created.
QString BillDocumentDir();
/// The template path of interface 8/5; when no file of that name exists, "#CUSTODIAN" is replaced by the
/// custodian's name (made safe for a path) and "#TRUST" by "托管" or "未托管". False (with a warning) when the file
/// does not exist.
bool GetBillTemplatePath(QString& path, const QString& assetId, const QString& custodian);
/// Fills the template's fields from `fields` and saves the document; `savedPath` is its full path.
bool MakePaymentBillDocument(QString& savedPath, TBillFields& fields, const QString& receivingSQL,
                             const QString& templatePath);
/// Shows the saved document in the preview; true when it was printed.
bool ShowBillPreview(const QString& path, const QString& caption, bool fullWidth);
