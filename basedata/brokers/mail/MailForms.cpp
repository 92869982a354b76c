#include "basedata/brokers/mail/MailForms.h"

#include <QVBoxLayout>

#include "basedata/brokers/mail/MailSQL.h"
#include "common/comm/qmComm.h"
#include "framework/form/QMForm.h"
#include "framework/templates/PickerLists.h"
#include "platform/dataset/QMQuery.h"

QValidator::State TMailAddressValidator::validate(QString& input, int& pos) const {
    pos = int(AsciiMailText(input.left(pos)).size());
    input = AsciiMailText(input);
    return input.size() > m_maxBytes ? Invalid : Acceptable;
}

QList<QPair<QString, QString>> ForeignBrokerPairs() {
    return SelectPairs(QStringLiteral("select vc_broker_no,vc_broker_name from tbroker where vc_country_no<>'CN' "
                                      "order by vc_broker_no"));
}

QString MailToday() {
    return GetServerSysDate().toString(QStringLiteral("yyyyMMdd"));
}

void ReopenMailQuery(TQMQuery* query, const QString& sql) {
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
}

void EmbedMailWindow(QWidget* page, TQMForm* form) {
    if (!page->layout()) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    form->SetBorderStyle(bsNone);
    // A dialog made with the page as its owner is still a window of its own: it becomes a child widget here.
    form->setParent(page, form->windowFlags() & ~Qt::WindowType_Mask);
    page->layout()->addWidget(form);
    form->SetFormVisible(true);
    form->setVisible(true);
}
