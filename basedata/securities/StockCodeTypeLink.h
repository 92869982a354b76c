#pragma once

#include <functional>

#include <QString>

class TQmEdit;
class TfmDictionary;
class TfmWzStockCode;

/// The code-type handling the security query dialogs share: the code control searches the column of the
/// chosen code type, a chosen security is searched by its inter code, and the type is kept per operator in
/// TOPCONFIGURE under the dialog's key.
class TStockCodeTypeLink {
public:
    TStockCodeTypeLink(const QString& configKey, TfmDictionary* codeType, TfmWzStockCode* code, TQmEdit* interCode);

    /// Connects the code type and the inter code to the code control.
    void Connect();
    /// Reads the operator's saved code type (DoFormInit); a failing read is told and leaves the type unset.
    void Load();
    /// Applies the saved type and the inter code again when the dialog is shown.
    void Show();
    /// Runs the template's OK with the code control bound as chosen, then saves the code type.
    void Accept(const std::function<void()>& templateOk);

private:
    /// Binds the code control to the column of `codeType`; empty: the operator's default code display.
    void bind(const QString& codeType);
    void save();

    QString m_configKey;
    TfmDictionary* m_codeType;
    TfmWzStockCode* m_code;
    TQmEdit* m_interCode;
    QString m_saved;
};
