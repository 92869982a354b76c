#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "holdings/common/StockBusiness.h"
#include "platform/middleware/QmPackage.h"

// The security operation as every sender puts it into its packet: the business codes with their services, the
// common fields in their order, the review memos and extras of the single and the mass review.

/// One security operation: a new entry's values (numbers 0, no maker), or a stored tstockbusiness row's.
struct TStockOperation {
    qint64 BusinNo = 0;
    qint64 BatchNo = 0;
    int OperatorNo = 0; ///< the maker of a stored row; a new entry sends the login operator
    TStockBusiness Business;
    int ReturnDate = 0;  ///< l_return_date of a lending transfer
    QString ReturnPoint; ///< c_return_point
};

/// The workstation as the packets carry it.
struct TStockWorkstation {
    QString ComputerName;
    QString Mac;
    QString VolSerialNo; ///< the machine id
};

/// The service of a business code; "" for a code without one (272, 273 and any other).
QString GetStockOpService(int code);
/// The workstation identity of the moment (computer name, MAC address, machine id).
TStockWorkstation CurrentStockWorkstation();

/// What a new entry's packet head carries besides the fixed fields; numbers not given are "0", texts empty.
struct TStockEntryHead {
    QString Code{};
    QString Date{};
    QString FundId = QStringLiteral("0");
    QString CombiId = QStringLiteral("0");
    QString TargetFund = QStringLiteral("0");
    QString TargetCombi = QStringLiteral("0");
    QString EnableDate{};
    QString DisableDate = QStringLiteral("0");
    QString Amount = QStringLiteral("0");
    QString InvestType{};
    QString TargetInvestType{};
    QString AdjustInvest = QStringLiteral("1");
    QString StockholderId = QStringLiteral("0");
    QString BindSeat = QStringLiteral("0");
    QString InterCode{};
    QString Memo{};
};
/// The opening of a new entry's packet, l_busin_no to l_frozen_no: no business or batch number, the login operator
/// as maker, no reviewer and no frozen number.
void AddStockEntryOpening(TqmPackage& packet, const TStockEntryHead& head);
/// The closing of a new entry's packet, c_check_flag to the workstation: c_check_flag "2", c_deal_flag "0" and an
/// empty review memo.
void AddStockEntryClosing(TqmPackage& packet, const TStockEntryHead& head, const TStockWorkstation& workstation);
/// The head of a new entry's packet from l_busin_no to the workstation: the opening, the amount with no price, cost
/// or profit, the invest types, and the closing. The code's own fields follow it.
void AddStockEntryHead(TqmPackage& packet, const TStockEntryHead& head, const TStockWorkstation& workstation);
/// The packet of a new entry: numbers "0", the login operator as maker, no reviewer, c_check_flag "2",
/// c_deal_flag "0", the memo cut to 64 bytes and an empty review memo. Code-specific fields follow through Add.
TqmPackage StockEntryPacket(const TStockOperation& entry, const TStockWorkstation& workstation);
/// The single review's packet of the stored row: verdict "3" or "4", the login operator as reviewer, the review
/// memo of the reason and the extras of its code; `batch` holds the rows of its batch in operation-number order.
TqmPackage StockReviewPacket(const TStockOperation& stored, const QString& verdict, const QString& reason,
                             const std::vector<TStockOperation>& batch, const TStockWorkstation& workstation);
/// The mass review's packet of the stored row: c_check_flag the number 3 or 4, the batch memos, no batch lists,
/// no trade date, no profit type and no local-currency or new figures.
TqmPackage StockMassReviewPacket(const TStockOperation& stored, int verdict, const TStockWorkstation& workstation);

/// The single review's memo: business name + ":" + reason (name alone without a reason), cut to 64 bytes.
QString StockReviewCheckMemo(int code, const QString& reason);
/// The mass review's memo: business name + "(批量复核)", cut to 64 bytes.
QString StockMassReviewMemo(int code);

/// The stored operation of a listed row, read field by field (the review list's columns).
TStockOperation StockOperationOf(const std::function<QString(const char* field)>& read);
/// The stored rows of the batch, in operation-number order, whatever their review state.
std::vector<TStockOperation> ReadStockBatch(qint64 batchNo);
/// Sends the packet to the service of the code. A code without one gives -1 with "找不到该业务类别对应的服务!" in
/// `reply`, and nothing is sent.
int SendStockOperation(int code, const TqmPackage& packet, QString& reply);
