/*
 * Passes the row's own product index on to Promosyon.
 */
#include "monetization/PromoBtn.h"

#include "monetization/Promosyon.h"

void PromoBtn::PromosyonYap() {
  if (Promosyon* p = _promosyon.get()) p->PromosyonYap(urunNum);
}
