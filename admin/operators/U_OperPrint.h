#pragma once

#include "admin/operators/U_RolePrint.h"

/// "角色用户清单": the operators of each role with their password type, lengths, status and last login date.
class TFrmOperprint : public TReportForm {
public:
    TFrmOperprint();
};
