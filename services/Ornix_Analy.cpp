#include "services/Ornix_Analy.h"

void Ornix_Analy::Awake() {
  instance = this;
  installed_ = engine::Service<IAnalytics>::Install(*this);
}

void Ornix_Analy::OnDestroy() {
  installed_.Remove();
  if (instance.get() == this) instance.reset();
}
