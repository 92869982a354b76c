/*
 * Ties a code type picker, a security code control and an inter code field together and remembers
 * the chosen code type per operator in TOPCONFIGURE. Connect installs the handlers, Load reads the
 * stored type, Show applies it again, and Accept runs the window's own search and then stores the
 * current type. In all of these, bind turns a code type into the help keyword that names the
 * column searched.
 */
#include "basedata/securities/StockCodeTypeLink.h"

#include "basedata/securities/SecurityPickers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

QString operatorNo() {
    // The conversion to int means that only a number can enter the SQL below, where this text
    // stands unquoted.
    return QString::number(GetLoginOperNo().toInt());
}

} // namespace

TStockCodeTypeLink::TStockCodeTypeLink(const QString& configKey, TfmDictionary* codeType, TfmWzStockCode* code,
                                       TQmEdit* interCode)
    : m_configKey(configKey), m_codeType(codeType), m_code(code), m_interCode(interCode) {}

void TStockCodeTypeLink::Connect() {
    // Clearing the type leaves the previous column bound for the moment. Accept makes up for that
    // by binding the empty type.
    m_codeType->setOnChange([this] {
        if (!m_codeType->GetValue().isEmpty()) {
            bind(m_codeType->GetValue());
        }
    });
    // The two controls mirror each other: a changed inter code selects the security in the code
    // control, and a validated code writes its inter code back. The validation returns true in
    // every case, so it never rejects an entry. The handlers hold this object's address, so it has
    // to outlive their use.
    m_interCode->setOnChange([this] { m_code->SetInterCode(m_interCode->GetAsString()); });
    m_code->setOnValidate([this] {
        m_interCode->SetAsString(m_code->GetInterCode());
        return true;
    });
}

void TStockCodeTypeLink::Load() {
    m_codeType->SetItems(CodeTypeItems());
    try {
        m_saved = ExecuteSQL(QStringLiteral(" select vc_key_value from TOPCONFIGURE where l_role_id = -1  and "
                                            "l_operator_no = ") +
                             operatorNo() + QStringLiteral(" and vc_key_no1 = 'System_SysMgr' and vc_key_no2 = ") +
                             QuotedStr(m_configKey) + u' ')
                      .toString()
                      .trimmed();
    } catch (const MavuError& error) {
        // Returning here leaves m_saved and the code control's keyword as they were.
        ShowInfoBox(QStringLiteral("获取数据出错:") + error.message());
        return;
    }
    m_codeType->SetValue(m_saved);
    // The explicit call is needed for an empty stored type, which the change handler ignores.
    bind(m_saved);
}

void TStockCodeTypeLink::Show() {
    if (!m_saved.isEmpty()) {
        m_codeType->SetValue(m_saved);
        bind(m_saved);
    }
    if (!m_interCode->GetAsString().isEmpty()) {
        m_code->SetInterCode(m_interCode->GetAsString());
    }
}

void TStockCodeTypeLink::bind(const QString& codeType) {
    // An operator without a code display searches the report code.
    const QString column = GetStockCodeFieldName(codeType);
    // The column is the first part of the keyword. Without a column for the type, the whole text
    // is "vc_report_code|rightlike|1|0|".
    m_code->setHelpKeyword((column.isEmpty() ? QStringLiteral("vc_report_code") : column) +
                           QStringLiteral("|rightlike|1|0|"));
}

void TStockCodeTypeLink::Accept(const std::function<void()>& templateOk) {
    if (m_codeType->GetValue().isEmpty()) {
        bind(QString());
    }
    // A security chosen in the code control is searched by its inter code.
    const QString keyword = m_code->helpKeyword();
    // The keyword is read after the possible rebinding above, so the one put back after templateOk
    // is the current one. It is empty only while the search runs.
    if (!m_interCode->GetAsString().isEmpty()) {
        m_code->setHelpKeyword(QString());
    }
    templateOk();
    m_code->setHelpKeyword(keyword);
    save();
}

void TStockCodeTypeLink::save() {
    const QString codeType = m_codeType->GetValue();
    // Deleting before inserting replaces the stored choice instead of adding a second row. With an
    // empty code type only the delete remains, so the next Load finds no stored type.
    QString statements = QStringLiteral(" delete TOPCONFIGURE where L_ROLE_ID = -1 and L_OPERATOR_NO = ") +
                         operatorNo() + QStringLiteral(" and VC_KEY_NO1 = 'System_SysMgr' ") +
                         QStringLiteral(" and VC_KEY_NO2 = ") + QuotedStr(m_configKey) + QStringLiteral("; ");
    if (!codeType.isEmpty()) {
        statements += QStringLiteral(" insert into TOPCONFIGURE(L_ROLE_ID,L_OPERATOR_NO,VC_KEY_NO1,") +
                      QStringLiteral(" VC_KEY_NAME1,VC_KEY_NO2,Vc_Key_Name2,VC_KEY_VALUE,C_KEY_STATUS) ") +
                      QStringLiteral(" values (-1,") + operatorNo() + QStringLiteral(",'System_SysMgr','',") +
                      QuotedStr(m_configKey) + QStringLiteral(",'',") + QuotedStr(codeType) + QStringLiteral(",'1'); ");
    }
    // Delete, insert and commit travel as one block, so a failing insert also rolls back the
    // delete and the former choice survives. The search has already run by then, and a failure to
    // save is only shown.
    try {
        // The block re-raises, so that a failure is told (the original swallowed it).
        ExecuteSQLCmd(QStringLiteral(" begin ") + statements +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("保存查询条件出错:") + error.message());
    }
}
