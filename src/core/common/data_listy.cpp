/*
 * Keeps both forms of the working date in step by setting them together.
 */
#include "core/common/data_listy.h"

#include "core/common/app_state.h"

// "17-05-2024" gives "20240517", which sorts by date.
QString OdwroconaDataListy(const QString& d) { return d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2); }

void UstawDateListy(AppState& stan, const QString& dataListy) {
    stan.data.DataListy = dataListy;
    stan.data.DataListyOdwrocona = OdwroconaDataListy(dataListy);
}
