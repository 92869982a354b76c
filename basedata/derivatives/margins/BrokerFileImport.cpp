/*
 * Shows the broker files that the enabled path entries resolve to and imports the ticked ones.
 * RefreshFile reads the entries with their log rows, and addItem makes one list item per file,
 * keeping the entry's codes in the item data for the later steps. The select and import buttons
 * first drop items of entries disabled in the meantime, then change the ticks or pass the files to
 * ImportBrokerFile. An import ends with a new RefreshFile that shows the logged results. Showing
 * the frame also reloads the list and checks the import right again.
 */
#include "basedata/derivatives/margins/BrokerFileImport.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/ContractCode.h"
#include "framework/form/WaitTipBox.h"
#include "framework/host/LoadFrameForm.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The item data roles of the entry codes, on column 0.
enum TEntryRole {
    // Counting starts at Qt::UserRole because the lower roles belong to Qt. The codes are stored
    // as data since some columns show names in place of codes and could not be read back.
    kFileType = Qt::UserRole,
    kBrokerType,
    kBrokerIds,
    kFundIds,
    kUpMargin,
    kUseFlag,
};

// The order is shared with the header labels, the widths and the texts in addItem; a new column
// has to take the same place in each.
enum TColumn { kPath, kStatus, kInfo, kFileTypeName, kBrokerTypeName, kBrokers, kFunds, kUse, kUpMarginText, kTime };

const char* const kStatusTexts[] = {"未导入", "已导入", "部分导入"};

// The length test matters because toInt gives 0 for text that is no number: an empty flag would
// otherwise read as not imported. "2" gives 部分导入, while "3", which ImportBrokerFile logs for a
// file it cannot open, gives 导入失败.
QString statusText(const QString& dealFlag) {
    const int flag = dealFlag.toInt();
    return dealFlag.size() == 1 && flag >= 0 && flag <= 2 ? QString::fromUtf8(kStatusTexts[flag])
                                                          : QStringLiteral("导入失败");
}

} // namespace

MAVU_REGISTER_FRAME(TBrokerFileImport)

TBrokerFileImport::TBrokerFileImport(QWidget* owner)
    : QFrame(owner), lvBrokerinfo(new QTreeWidget(this)), btnAll(new QPushButton(QStringLiteral("全选"), this)),
      btnNot(new QPushButton(QStringLiteral("反选"), this)), btnImp(new QPushButton(QStringLiteral("导入"), this)),
      btnRefresh(new QPushButton(QStringLiteral("刷新"), this)) {
    setObjectName(QStringLiteral("BrokerFileImport"));
    if (const auto* host = qobject_cast<const TLoadFrameForm*>(owner)) {
        MenuCode = host->MenuCode;
    }
    buildLayout();
    connect(btnAll, &QPushButton::clicked, this, reported([this] { btnAllClick(); }));
    connect(btnNot, &QPushButton::clicked, this, reported([this] { btnNotClick(); }));
    connect(btnImp, &QPushButton::clicked, this, reported([this] { btnImpClick(); }));
    connect(btnRefresh, &QPushButton::clicked, this, reported([this] { btnRefreshClick(); }));
    connect(lvBrokerinfo->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { reportErrors([this, column] { lvBrokerinfoColumnClick(column); }); });
    btnImp->setEnabled(canImport());
}

TBrokerFileImport::~TBrokerFileImport() = default;

void TBrokerFileImport::buildLayout() {
    btnAll->setObjectName(QStringLiteral("btnAll"));
    btnNot->setObjectName(QStringLiteral("btnNot"));
    btnImp->setObjectName(QStringLiteral("btnImp"));
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    lvBrokerinfo->setObjectName(QStringLiteral("lvBrokerinfo"));
    lvBrokerinfo->setRootIsDecorated(false);
    lvBrokerinfo->setHeaderLabels({QStringLiteral("导入文件路径"), QStringLiteral("处理状态"),
                                   QStringLiteral("处理状态信息"), QStringLiteral("文件类型"),
                                   QStringLiteral("券商类型"), QStringLiteral("适用券商编号"),
                                   QStringLiteral("适用基金序号"), QStringLiteral("启用状态"),
                                   QStringLiteral("按上调比例计算"), QStringLiteral("最后处理时间")});
    const int widths[] = {600, 80, 180, 120, 120, 120, 120, 1, 120, 120};
    for (int column = 0; column < 10; ++column) {
        lvBrokerinfo->setColumnWidth(column, widths[column]);
    }
    lvBrokerinfo->header()->setSectionsClickable(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {btnAll, btnNot, btnImp, btnRefresh}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvBrokerinfo, 1);
    layout->addLayout(buttons);
}

bool TBrokerFileImport::canImport() const {
    return MenuRight().GetExtraRight(MenuCode).contains(u'1');
}

void TBrokerFileImport::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    CMShowingChanged();
}

TfrmWaitTipBox* TBrokerFileImport::waitBox() {
    // The box is a child of the frame, so Qt deletes it with the frame; closeWaitBox merely hides
    // it, and the next file uses it again.
    if (!WaitBox) {
        WaitBox = new TfrmWaitTipBox(this);
        WaitBox->setWindowTitle(QStringLiteral("请稍候..."));
    }
    return WaitBox;
}

// Runs at a show, so a right or a MenuCode changed after construction takes effect here. Reloading
// rebuilds the list, so ticks set by hand are lost.
void TBrokerFileImport::CMShowingChanged() {
    waitBox();
    btnImp->setEnabled(canImport());
    reportErrors([this] { RefreshFile(); });
}

TBrokerFileEntry TBrokerFileImport::ItemEntry(const QTreeWidgetItem* item) {
    const auto code = [item](int role) { return item->data(kPath, role).toString(); };
    return {code(kFileType), code(kBrokerType), code(kBrokerIds), code(kFundIds), code(kUpMargin), code(kUseFlag)};
}

void TBrokerFileImport::addItem(const QString& fileName, const TBrokerFileEntry& entry, const QString& dealFlag,
                                const QString& info, const QString& lastUpdate) {
    const QString status = statusText(dealFlag);
    // Passing the tree to the constructor appends the item and makes the tree its owner. An
    // UpMargin of "1" is shown as 否 under 按上调比例计算, because such an entry takes the client margins
    // as they stand.
    auto* item = new QTreeWidgetItem(
        lvBrokerinfo, {fileName, status, info, DictionaryA(60377, entry.FileType).vc_item_name,
                       DictionaryA(61060, entry.BrokerType).vc_item_name, entry.BrokerIds, entry.FundIds, entry.UseFlag,
                       entry.UpMargin == u"1" ? QStringLiteral("否") : QStringLiteral("是"), lastUpdate});
    item->setData(kPath, kFileType, entry.FileType);
    item->setData(kPath, kBrokerType, entry.BrokerType);
    item->setData(kPath, kBrokerIds, entry.BrokerIds);
    item->setData(kPath, kFundIds, entry.FundIds);
    item->setData(kPath, kUpMargin, entry.UpMargin);
    item->setData(kPath, kUseFlag, entry.UseFlag);
    // Files not fully imported start ticked, so after a partial or failed run the import button
    // picks them up again.
    item->setCheckState(kPath, status == u"已导入" ? Qt::Unchecked : Qt::Checked);
}

void TBrokerFileImport::RefreshFile() {
    // Declared outside the try so that the handler can log the statement; it is still empty when
    // the organisation query is the one that failed.
    QString sql;
    try {
        const TWaitCursor cursor;
        // Read before the list is cleared: if this query fails, the old items stay.
        m_orgId =
            ExecuteSQL(QStringLiteral("select L_ORG_ID from toperator a where a.l_operator_no = ") + GetLoginOperNo())
                .toString();
        lvBrokerinfo->clear();
        // The outer joins keep an entry that has no log row, and nvl turns its missing result into
        // '0', shown as 未导入. The join uses interface type, file type, broker and broker ids, the
        // same values by which ImportBrokerFile deletes the row.
        sql = QStringLiteral(" select t.c_file_type,t.vc_broker,t.vc_brokerids,t.vc_fundids,t.vc_import_path,"
                             "t.c_use_flag,t.c_up_margin,nvl(tl.c_deal_flag,'0') c_deal_flag,tl.vc_info,"
                             "tl.d_lastupdate") +
              QStringLiteral("  from tmavubrokerfilepath t,tmavubrokerfileconvertlog  tl") +
              QStringLiteral("  where t.c_use_flag = 1 ") + QStringLiteral("    and t.c_interface_type = 2 ") +
              QStringLiteral("    and t.vc_broker in ( '4' )") +
              QStringLiteral("    and t.c_interface_type = tl.c_interface_type(+)") +
              QStringLiteral("    and t.c_file_type = tl.c_file_type(+)") +
              QStringLiteral("    and t.vc_broker = tl.vc_broker(+)") +
              QStringLiteral("    and t.vc_brokerids = tl.vc_brokerids(+)") + QStringLiteral("    and t.L_ORG_ID = ") +
              QString::number(m_orgId.toLongLong());
        WriteHostLog(5, QStringLiteral("RefreshFile SQL is : ") + sql);
        const auto rows = ExecuteSQLQuery(sql);
        const int businessDate = GetBusinessDate();
        for (; !rows->Eof(); rows->Next()) {
            const auto text = [&rows](const char* field) {
                return rows->FieldByName(QLatin1String(field))->AsString();
            };
            const TBrokerFileEntry entry{text("c_file_type"), text("vc_broker"),   text("vc_brokerids"),
                                         text("vc_fundids"),  text("c_up_margin"), text("c_use_flag")};
            const TField* updated = rows->FieldByName(QStringLiteral("d_lastupdate"));
            const QString time =
                updated->IsNull() ? QString() : updated->AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // One entry can give several files; they share its log row and so show the same
            // status, text and time.
            for (const QString& file : ResolveBrokerFilePath(text("vc_import_path"), businessDate)) {
                addItem(file, entry, text("c_deal_flag"), text("vc_info"), time);
            }
        }
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("函数RefreshFile\r\nerror msg:") + error.message());
        WriteHostLog(0, QStringLiteral("函数RefreshFile\r\nerror msg:") + error.message() + QStringLiteral("\r\n") +
                            QStringLiteral("sql:") + sql);
    }
}

// Removes the items whose entry was switched off in the database after the list was loaded. A
// MavuError is reported here and not passed on, so the calling button handler continues with the
// items that are left.
void TBrokerFileImport::DeleteNoUse() {
    const QString sql = QStringLiteral("select t.c_file_type, t.vc_broker, t.vc_brokerids, t.c_use_flag from "
                                       "tmavubrokerfilepath t where t.c_use_flag = '0' and t.c_interface_type = '2' "
                                       "and t.L_ORG_ID = ") +
                        QString::number(GetLoginOrgID().toLongLong());
    try {
        WriteHostLog(5, QStringLiteral("DeleteNoUse SQL is : ") + sql);
        const auto rows = ExecuteSQLQuery(sql);
        for (; !rows->Eof(); rows->Next()) {
            const QString fileType = rows->Fields(0)->AsString();
            const QString brokerType = rows->Fields(1)->AsString();
            const QString brokerIds = rows->Fields(2)->AsString();
            const QString useFlag = rows->Fields(3)->AsString();
            // Counting down keeps the remaining indexes right: taking out item 3 moves item 4 to
            // place 3, and item 4 has been looked at already.
            for (int i = lvBrokerinfo->topLevelItemCount() - 1; i >= 0; --i) {
                const TBrokerFileEntry entry = ItemEntry(lvBrokerinfo->topLevelItem(i));
                if (entry.FileType == fileType && entry.BrokerType == brokerType && entry.BrokerIds == brokerIds &&
                    entry.UseFlag != useFlag) {
                    // takeTopLevelItem ends the tree's ownership, so the item must be deleted
                    // here.
                    delete lvBrokerinfo->takeTopLevelItem(i);
                }
            }
        }
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("函数DeleteNoUse\r\nerror msg:") + error.message());
        WriteHostLog(0, QStringLiteral("函数DeleteNoUse\r\nerror msg:") + error.message() + QStringLiteral("\r\n") +
                            QStringLiteral("sql:") + sql);
    }
}

void TBrokerFileImport::btnAllClick() {
    DeleteNoUse();
    for (int i = 0; i < lvBrokerinfo->topLevelItemCount(); ++i) {
        lvBrokerinfo->topLevelItem(i)->setCheckState(kPath, Qt::Checked);
    }
}

void TBrokerFileImport::btnNotClick() {
    DeleteNoUse();
    for (int i = 0; i < lvBrokerinfo->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvBrokerinfo->topLevelItem(i);
        item->setCheckState(kPath, item->checkState(kPath) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TBrokerFileImport::btnImpClick() {
    // Asked again because the button's state dates from the last show and the right may have
    // changed since.
    if (!canImport()) {
        return;
    }
    try {
        DeleteNoUse();
        for (int i = 0; i < lvBrokerinfo->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lvBrokerinfo->topLevelItem(i);
            const TBrokerFileEntry entry = ItemEntry(item);
            if (item->checkState(kPath) != Qt::Checked || entry.FileType != u"1") {
                continue;
            }
            // An exception ends the loop, so the files behind it are not tried. The last argument
            // turns a flag other than "1" into "0", which selects the exchange margins and the
            // raise ratio.
            ImportBrokerFile(item->text(kPath), entry.FileType, entry.BrokerType, entry.BrokerIds, entry.FundIds,
                             QStringLiteral("2"), entry.UpMargin == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
        }
    } catch (const std::exception& e) {
        closeWaitBox();
        ShowWarningBox(QStringLiteral("error msg:") + errorMessage(e));
        WriteHostLog(0, QStringLiteral("error msg:") + errorMessage(e) + QStringLiteral("\r\n"));
    }
    // Runs after success and failure alike, since files handled before an error have already
    // changed the log.
    RefreshFile();
}

void TBrokerFileImport::btnRefreshClick() {
    RefreshFile();
}

void TBrokerFileImport::closeWaitBox() {
    if (WaitBox) {
        WaitBox->hide();
    }
}

// A second click on the same column reverses the order. Clicking column 2 sorts ascending and
// stores 2; the next click finds 2, sorts descending and stores -1, so a third click ascends
// again. As m_sortedColumn starts at 0, a first click on the path column sorts descending.
void TBrokerFileImport::lvBrokerinfoColumnClick(int column) {
    const bool descending = column == m_sortedColumn;
    m_sortedColumn = descending ? -1 : column;
    std::vector<QTreeWidgetItem*> items;
    // From here until they are added back, the items belong to no tree and are reachable through
    // the vector alone. Ticks and codes live in the items and survive the move.
    while (lvBrokerinfo->topLevelItemCount() > 0) {
        items.push_back(lvBrokerinfo->takeTopLevelItem(0));
    }
    const auto texts = [](const QTreeWidgetItem* item) {
        QStringList row;
        for (int c = 0; c < item->columnCount(); ++c) {
            row.append(item->text(c));
        }
        return row;
    };
    // Both directions compare strictly, so equal items count as ties and the stable sort leaves
    // them in their former order.
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const int order = CompareListItems(texts(a), texts(b), column);
        return descending ? order > 0 : order < 0;
    });
    for (QTreeWidgetItem* item : items) {
        lvBrokerinfo->addTopLevelItem(item);
    }
}
