// The combi right copy: the ticked limits of the template combi onto the ticked targets, in update blocks.
#include <QCheckBox>
#include <QHash>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/combi/CombiEqual.h"
#include "structure/combi/CombiToolRules.h"

namespace {

constexpr int kBlockLimit = 4000;

/// The kinds the log and the before-records name, in their order; the dimensions count as two columns.
struct LoggedKind {
    const char* label;
    const char* column;
};

constexpr LoggedKind kLoggedKinds[] = {{"证券类别权限：", "vc_stocktype_right"},
                                       {"委托方向权限：", "vc_entrdire_right"},
                                       {"投资市场权限：", "vc_permit_market"},
                                       {"业务分类权限：", "vc_permit_busin_class"}};

QString orEmpty(const QString& value) {
    return value.isEmpty() ? QStringLiteral("空") : value;
}

QString rowText(TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

/// The last occurrence of `from` in `text` becomes `to`.
void replaceLast(QString& text, QChar from, QChar to) {
    const qsizetype at = text.lastIndexOf(from);
    if (at >= 0) {
        text[at] = to;
    }
}

} // namespace

QString Tfmcombiequal::templateValue(const char* name) const {
    return rowText(qryRes, name);
}

QStringList Tfmcombiequal::tickedIds() const {
    QStringList ids;
    if (!qryDes->Active()) {
        return ids;
    }
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        if (rowText(qryDes, "ischeck") == u"1") {
            ids.append(rowText(qryDes, "l_combi_id"));
        }
    }
    return ids;
}

bool Tfmcombiequal::runBlock(const QString& statements) {
    const QString block = QStringLiteral(" begin ") + statements +
                          QStringLiteral(" commit; exception when others then rollback; raise; end; ");
    qryExec->SQL().Clear();
    qryExec->SQL().Add(block);
    try {
        qryExec->ExecSQL();
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("权限等同出错！"));
        WriteLogLine(block);
        Done = false;
        return false;
    }
    Done = true;
    return true;
}

bool Tfmcombiequal::copyMarkets(const QString& where) {
    const QString markets = templateValue("vc_permit_market");
    if (markets.isEmpty()) {
        return runBlock(QStringLiteral("update tcombi set vc_permit_market = '' where ") + where + u';');
    }
    QString text;
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        if (rowText(qryDes, "ischeck") != u"1") {
            continue;
        }
        text += QStringLiteral("update tcombi set vc_permit_market = ") +
                QuotedStr(PermittedMarkets(markets, rowText(qryDes, "vc_fund_permit_market"))) +
                QStringLiteral(" where l_combi_id = ") + QString::number(rowText(qryDes, "l_combi_id").toLongLong()) +
                u';';
        if (text.size() > kBlockLimit) {
            if (!runBlock(text)) {
                return false;
            }
            text.clear();
        }
    }
    return text.isEmpty() || runBlock(text);
}

void Tfmcombiequal::btnOkClick() {
    const std::pair<QCheckBox*, const char*> kinds[] = {{chkStockType, "证券类别权限等同、"},
                                                        {chkEntrust, "委托方向权限等同、"},
                                                        {chkMarket, "投资市场权限等同、"},
                                                        {chkBusin, "业务分类权限等同、"},
                                                        {chkTradeLevel, "申购维度权限等同、"}};
    bool anyEnabled = false;
    bool anyTicked = false;
    QString question = QStringLiteral("是否进行");
    for (const auto& [box, text] : kinds) {
        anyEnabled = anyEnabled || box->isEnabled();
        if (box->isEnabled() && box->isChecked()) {
            anyTicked = true;
            question += QString::fromUtf8(text);
        }
    }
    if (!anyEnabled) {
        ShowInfoBox(QStringLiteral("您没有权限进行等同操作！"));
        return;
    }
    if (!anyTicked) {
        ShowInfoBox(QStringLiteral("未选择权限等同类型！"));
        return;
    }
    if (!qryRes->Active() || qryRes->IsEmpty()) {
        ShowInfoBox(QStringLiteral("未选择权限等同的模板组合！"));
        return;
    }
    const auto ticked = [](const QCheckBox* box) { return box->isEnabled() && box->isChecked(); };
    QStringList set;
    if (ticked(chkStockType)) {
        set.append(QStringLiteral(" vc_stocktype_right =") + QuotedStr(templateValue("vc_stocktype_right")));
    }
    if (ticked(chkEntrust)) {
        set.append(QStringLiteral(" vc_entrdire_right = ") + QuotedStr(templateValue("vc_entrdire_right")));
    }
    if (ticked(chkBusin)) {
        set.append(QStringLiteral(" vc_permit_busin_class = ") + QuotedStr(templateValue("vc_permit_busin_class")));
    }
    if (ticked(chkTradeLevel)) {
        set.append(QStringLiteral(" vc_ws_tradelevel = ") + QuotedStr(templateValue("vc_ws_tradelevel")) + u',' +
                   QStringLiteral(" vc_wx_tradelevel = ") + QuotedStr(templateValue("vc_wx_tradelevel")));
    }
    const QStringList ids = tickedIds();
    if (ids.isEmpty()) {
        ShowInfoBox(QStringLiteral("未选择权限等同的目标组合！"));
        return;
    }
    QHash<QString, QStringList> before;
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        QStringList values;
        for (const LoggedKind& kind : kLoggedKinds) {
            values.append(rowText(qryDes, kind.column));
        }
        before.insert(rowText(qryDes, "l_combi_id"), values);
    }
    replaceLast(question, u'、', u'？');
    if (!AskYesNo(1, question)) {
        return;
    }
    const TWaitCursor wait;
    QStringList numbers;
    for (const QString& id : ids) {
        numbers.append(QString::number(id.toLongLong()));
    }
    const QString where = IdGroupsCondition(numbers, QStringLiteral("l_combi_id"));
    if (!set.isEmpty() && !runBlock(QStringLiteral("update tcombi set ") + set.join(QStringLiteral(",")) +
                                    QStringLiteral(" where ") + where + u';')) {
        return;
    }
    if (ticked(chkMarket) && !copyMarkets(where)) {
        return;
    }
    btnQueryDesClick();
    if (!qryDes->Active()) {
        ShowInfoBox(QStringLiteral("刷新数据出错！"));
        return;
    }
    WriteOperateLog(5, QStringLiteral("组合权限等同"), logText(ids, before), QStringLiteral("1"), 0, 0, true);
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        if (ids.contains(rowText(qryDes, "l_combi_id"))) {
            ToggleTick(row);
        }
    }
    if (Done) {
        ShowInfoBox(QStringLiteral("权限等同成功！"));
        SysSendMsg(QStringLiteral("TCombi"), 0);
    }
}

QString Tfmcombiequal::logText(const QStringList& ids, const QHash<QString, QStringList>& before) const {
    const bool kindTicked[] = {
        chkStockType->isEnabled() && chkStockType->isChecked(), chkEntrust->isEnabled() && chkEntrust->isChecked(),
        chkMarket->isEnabled() && chkMarket->isChecked(), chkBusin->isEnabled() && chkBusin->isChecked()};
    QString text = QStringLiteral("模板组合：组合编号：") + templateValue("l_combi_id") + u',';
    for (size_t k = 0; k < std::size(kLoggedKinds); ++k) {
        if (kindTicked[k]) {
            text += QString::fromUtf8(kLoggedKinds[k].label) + orEmpty(templateValue(kLoggedKinds[k].column)) + u',';
        }
    }
    if (chkTradeLevel->isEnabled() && chkTradeLevel->isChecked()) {
        text += QStringLiteral("等同申购维度权限：") + orEmpty(templateValue("vc_ws_tradelevel")) + u',' +
                QStringLiteral("等同申购维度权限：") + orEmpty(templateValue("vc_wx_tradelevel")) + u',';
    }
    replaceLast(text, u',', u';');
    text += QStringLiteral("目标组合：");
    QHash<QString, QString> storedMarkets;
    for (int row = 1; row <= qryDes->RecordCount(); ++row) {
        qryDes->setRecNo(row);
        storedMarkets.insert(rowText(qryDes, "l_combi_id"), rowText(qryDes, "vc_permit_market"));
    }
    for (const QString& id : ids) {
        QString beforePart = QStringLiteral("等同前：");
        QString afterPart = QStringLiteral("等同后：");
        for (size_t k = 0; k < std::size(kLoggedKinds); ++k) {
            if (!kindTicked[k]) {
                continue;
            }
            const QString label = QString::fromUtf8(kLoggedKinds[k].label);
            beforePart += label + orEmpty(before.value(id).value(static_cast<qsizetype>(k))) + u',';
            const QString after = k == 2 ? storedMarkets.value(id) : templateValue(kLoggedKinds[k].column);
            afterPart += label + orEmpty(after) + u',';
        }
        replaceLast(beforePart, u',', u';');
        text += QStringLiteral("组合编号：") + id + u',' + beforePart + afterPart;
    }
    replaceLast(text, u',', u'.');
    return text;
}

bool CopyCombiRights() {
    Tfmcombiequal dialog;
    return dialog.ShowModal() == QDialog::Accepted && dialog.Done;
}
