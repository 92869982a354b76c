/*
 * Builds the screen of a batch operation and runs its import. The constructor opens the grid on
 * the derived screen's empty statement; an import reopens it and lets the parser append the
 * checked rows to the same dataset. Processing is left to the derived screen, which reads cells
 * with rowText and writes outcomes with setResult. Those edits live in the grid's dataset, and
 * reopening drops them.
 */
#include "holdings/cash/batch/BatchOpFrame.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/batch/ObjCashBatchOpImport.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/display/CashWidgets.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

TfrmBatchOpFrame::TfrmBatchOpFrame(QWidget* parent, const QString& emptySql, const QList<TColumnEh>& columns,
                                   const QString& gridName, const QString& title, const QString& errorText)
    : QWidget(parent), m_emptySql(emptySql), m_title(title), m_errorText(errorText) {
    setWindowTitle(title);
    btnImport = NamedButton("btnImport", QStringLiteral("导入业务"), this);
    btnDeal = NamedButton("btnDeal", QStringLiteral("处理业务"), this);
    btn1 = NamedButton("btn1", QStringLiteral("删除"), this);
    btn3 = NamedButton("btn3", QStringLiteral("清空"), this);
    btn2 = NamedButton("btn2", QStringLiteral("打印"), this);
    btn6 = NamedButton("btn6", QStringLiteral("导出"), this);
    btnLayout = NamedLayoutButton("btnLayout", this);
    // Processing and deleting stay disabled until an import has run to its end.
    btnDeal->setEnabled(false);
    btn1->setEnabled(false);
    qryInput = NamedQuery("qryInput", this);
    dbgrdInput = NamedGrid("dbgrdInput", this, qryInput);
    dbgrdInput->setColumns(WithFundWord(columns));
    btnLayout->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset");
    btnLayout->AddDBGridEh(dbgrdInput, gridName, QStringLiteral("CashMg"));
    btnLayout->SetActiveDBGridEh(dbgrdInput);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ToolRow({btnImport, btnDeal, btn1, btn3, btn2, btn6, btnLayout}));
    layout->addWidget(dbgrdInput, 1);
    connect(btnImport, &QPushButton::clicked, this, reported([this] { btnImportClick(); }));
    connect(btnDeal, &QPushButton::clicked, this, reported([this] { btnDealClick(); }));
    connect(btn1, &QPushButton::clicked, this, reported([this] { btn1Click(); }));
    connect(btn3, &QPushButton::clicked, this, reported([this] { btn3Click(); }));
    connect(btn2, &QPushButton::clicked, this, reported([this] { btn2Click(); }));
    connect(btn6, &QPushButton::clicked, this, reported([this] { btn6Click(); }));
    // Opened at once so that the grid has a row set before the first import.
    reopen();
}

// Defined here, where TBatchOpImportBase is a complete type, which the unique_ptr member needs to
// delete the parser.
TfrmBatchOpFrame::~TfrmBatchOpFrame() = default;

void TfrmBatchOpFrame::reopen() {
    qryInput->Close();
    qryInput->SQL().Clear();
    qryInput->SQL().Add(m_emptySql);
    qryInput->Open();
}

// The button is off during the run so that a second click cannot start another import; each way
// out of the method turns it on again.
void TfrmBatchOpFrame::btnImportClick() {
    btnImport->setEnabled(false);
    try {
        // The parser is made at the first import and kept for later ones, so the derived class
        // must be fully constructed by then.
        if (!m_parser) {
            m_parser = createParser();
            m_parser->UseADO = false;
        }
        if (!m_parser->InitConnection(GetMainDatabaseName())) {
            ShowInfoBox(QStringLiteral("数据导入初始化失败"));
            btnImport->setEnabled(true);
            return;
        }
        if (!m_parser->ShowConfig(1)) {
            btnImport->setEnabled(true);
            return;
        }
        {
            // The inner block ends the wait cursor before the buttons are enabled, and also before
            // an error box is shown.
            const TWaitCursor wait;
            m_parser->Progress().show();
            // Drops the rows of the previous import; otherwise the new file's rows would be added
            // below them.
            reopen();
            m_parser->ImportFile(*qryInput);
        }
        btnImport->setEnabled(true);
        btnDeal->setEnabled(true);
        btn1->setEnabled(true);
    } catch (const std::exception& error) {
        ShowInfoBox(m_errorText + errorMessage(error));
        btnImport->setEnabled(true);
    }
}

void TfrmBatchOpFrame::btn1Click() {
    if (qryInput->IsEmpty()) {
        return;
    }
    if (AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        qryInput->Delete();
    }
}

void TfrmBatchOpFrame::btn3Click() {
    reopen();
}

void TfrmBatchOpFrame::btn2Click() {
    cashtexts::PrintGrid(dbgrdInput, m_title);
}

void TfrmBatchOpFrame::btn6Click() {
    dbgrdInput->SaveGrid(m_title);
}

QString TfrmBatchOpFrame::rowText(const char* field) const {
    return qryInput->FieldByName(QLatin1String(field))->AsString().trimmed();
}

// Changes the current row, so the caller must stand on the row it has processed.
void TfrmBatchOpFrame::setResult(const QString& text) {
    qryInput->Edit();
    qryInput->FieldByName(QStringLiteral("VC_DEAL_RESULT"))->setAsString(text);
    qryInput->Post();
}

QStringList TfrmBatchOpFrame::RowTexts(const QStringList& fields) const {
    QStringList rows;
    // Record numbers start at 1. Rows are read by number, and a row with the trimmed values "A"
    // and "B" gives "A|B".
    for (int recNo = 1; recNo <= qryInput->RecordCount(); ++recNo) {
        QStringList values;
        for (const QString& field : fields) {
            values.append(qryInput->RecordText(recNo, qryInput->FieldByName(field)->Index()).trimmed());
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}
