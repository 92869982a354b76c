/*
 * Lists the mail field processing rules in a grid and lets the user narrow them by broker. The
 * constructor does the set-up in one pass: it gives the grid its query and columns, fills the
 * broker picker, ticks all its entries and opens the first listing. After that btn4 is the way
 * back to the data: its click hands the picker's value to MailDealRuleListSQL and reopens the same
 * query, which the grid shows.
 */
#include "basedata/brokers/mail/frmEmailDealRule.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

TfrmEmailDealRule::TfrmEmailDealRule(QWidget* owner)
    : TQMForm(owner), dbgrdh1(new TDBGridEh(this)), qry1(new TQMQuery(this)), fmdicbroker(new TfmListFrame(this)),
      btn4(new TQmBitBtn(this)) {
    setObjectName(QStringLiteral("frmEmailDealRule"));
    setWindowTitle(QStringLiteral("邮件字段处理规则"));
    dbgrdh1->setObjectName(QStringLiteral("dbgrdh1"));
    fmdicbroker->setObjectName(QStringLiteral("fmdicbroker"));
    btn4->setObjectName(QStringLiteral("btn4"));
    btn4->setText(QStringLiteral("查询"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("券商编号:"), this));
    bar->addWidget(fmdicbroker);
    bar->addWidget(btn4);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(dbgrdh1, 1);
    qry1->setDatabaseName(GetMainDatabaseName());
    dbgrdh1->setDataSet(qry1);
    dbgrdh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdh1->setColumns({GridColumn(u"字段编号", "L_FIELD_NO", 60), GridColumn(u"券商编号", "VC_BROKER_NO", 60),
                         GridColumn(u"券商名称", "VC_BROKER_NAME", 80), GridColumn(u"规则序号", "L_RULE_SERIAL_NO", 60),
                         GridColumn(u"过滤正则表达式", "VC_FILTER_REGULAR_EXPRESSION", 140),
                         GridColumn(u"提取方式", "C_ABSTRACT_REGULAR_TYPE", 180),
                         GridColumn(u"提取正则表达式", "VC_ABSTRACT_REGULAR_EXPRESSION", 140),
                         GridColumn(u"替换表达式", "VC_REPLACE_REGULAR_EXPRESSION", 100),
                         GridColumn(u"说明", "VC_REMARK", 140)});
    // Only the shown text changes: "1" and "2" get their wording, while another code, say "3",
    // leaves the cell blank.
    dbgrdh1->Records()->setFieldTexts(
        {{QStringLiteral("c_abstract_regular_type"), [](const QString& type, const TRowField&) {
              if (type == u"1") {
                  return QStringLiteral("根据提取正则表达式提取数据");
              }
              return type == u"2" ? QStringLiteral("根据提取正则表达式替换数据") : QString();
          }}});
    QList<QPair<QString, QString>> brokers = ForeignBrokerPairs();
    brokers.prepend({QStringLiteral("-1"), QStringLiteral("全部券商")});
    fmdicbroker->SetMultiSelect(true);
    // The list is captured by value because the picker keeps the function after this constructor's
    // local is gone.
    fmdicbroker->SetDataSource([brokers] { return brokers; });
    fmdicbroker->Refresh();
    // Every entry starts chosen.
    QStringList codes;
    for (const auto& [code, name] : brokers) {
        codes.append(code);
    }
    // The codes go in as one comma-joined text: with brokers 101 and 102 it is "-1,101,102".
    fmdicbroker->SetValue(codes.join(u','));
    connect(btn4, &QPushButton::clicked, this, reported([this] { btn4Click(); }));
    // The first listing passes a null text, not the ticked codes; the picker is read only in
    // btn4Click.
    ReopenMailQuery(qry1, MailDealRuleListSQL(QString()));
}

void TfrmEmailDealRule::btn4Click() {
    ReopenMailQuery(qry1, MailDealRuleListSQL(fmdicbroker->GetValue()));
}
