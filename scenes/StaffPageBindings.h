#pragma once

#include "scenes/PageBindings.h"

// What the staff page takes from its page file: the hire blocks of employees and cash desks and
// the rows that train the open desks, whose upgrade buttons repeat while held.
namespace staff_pages {

void CalisanlarKasiyerler(PageBinder& b, const PageTargets& t);

}  // namespace staff_pages
