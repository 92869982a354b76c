#pragma once

#include <QString>

class TQmComboBox;
class TQmEdit;

/// The processing-flag combo of a flow dialog with the row's lock: what the three flow dialogs do alike when
/// they load, open for modifying and check a row.
class TFlowFlagState {
public:
    TFlowFlagState(TQmComboBox* dealFlag, TQmEdit* loginId, TQmEdit* flowName);

    /// The flag items, the first chosen.
    void FormInit();
    /// After the row is loaded: its stored flag is kept, and a running row shows "2|正处理".
    void AfterLoadRecord();
    /// The running item leaves a row that no login holds; the flag as shown is remembered; the name is locked.
    void ModifyInit();
    /// A running row left on "2|正处理" goes back to its stored flag, which then counts as unchanged.
    void CheckInput();

    bool Running() const;
    /// The flag as shown when the dialog opened (after CheckInput, what counts as unchanged).
    QString RememberedCode() const { return m_rememberedCode; }
    QString ChosenCode() const;

private:
    TQmComboBox* m_dealFlag;
    TQmEdit* m_loginId;
    TQmEdit* m_flowName;
    QString m_storedCode;
    QString m_rememberedCode;
};
