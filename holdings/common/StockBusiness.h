#pragma once

#include <QString>

/// One security or futures operation of tstockbusiness, as the holdings dialogs fill it after InitStockBusiness;
/// each field is written to the column named beside it.
struct TStockBusiness {
    int Date = 0;                  ///< l_date
    QString BusinOpFlag;           ///< vc_busin_opflag
    int FundId = 0;                ///< l_fund_id
    int CombiId = 0;               ///< l_basecombi_id
    QString StockholderId;         ///< vc_stockholder_id
    QString BindSeat;              ///< vc_bind_seat
    QString InvestType;            ///< c_invest_type
    QString InterCode;             ///< vc_inter_code
    int TargetFund = 0;            ///< l_target_fund
    int TargetCombi = 0;           ///< l_target_combi
    QString TargetInvestType;      ///< c_target_invest_type
    double OccurAmount = 0;        ///< en_occur_amount
    double Price = 0;              ///< en_price
    QString AdjustInvest;          ///< vc_adjust_invest
    double OccurCost = 0;          ///< en_occur_cost
    double OccurProfit = 0;        ///< en_occur_profit
    QString AdjustProfit;          ///< vc_adjust_profit
    double OccurCostHk = 0;        ///< en_occur_cost_hk: the cost change in the settlement currency
    double OccurProfitHk = 0;      ///< en_occur_profit_hk
    double OccurCostNew = 0;       ///< en_occur_cost_new: the cost change on the new basis
    double OccurProfitNew = 0;     ///< en_occur_profit_new
    QString AdjustIntInvest;       ///< vc_adjust_intinvest
    QString AdjustIntProfit;       ///< vc_adjust_intprofit
    double OccurIntProfit = 0;     ///< en_occur_intprofit
    double OccurIntInvest = 0;     ///< en_occur_intinvest
    int OperateEnableDate = 0;     ///< l_operate_enable_date
    int OperateDisableDate = 0;    ///< l_operate_disable_date
    QString Memo;                  ///< vc_memo
    int FrozenNo = 0;              ///< l_frozen_no
    QString TargetStock;           ///< vc_target_stock
    QString PositionFlag;          ///< c_position_flag
    QString InfluenceStdAvailable; ///< c_influence_std_available
    int DetailId = 0;              ///< l_detail_id
    int OpenDate = 0;              ///< l_open_date
    int OpenTime = 0;              ///< l_open_time
    int TradeDate = 0;             ///< l_trade_date
    QString DealNo;                ///< vc_deal_no
    int ReturnDate = 0;            ///< l_return_date of a transfer given back automatically
    QString ReturnPoint;           ///< c_return_point
    QString ReturnDealFlag;        ///< c_return_deal_flag
};
