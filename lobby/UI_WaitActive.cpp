#include "lobby/UI_WaitActive.h"

// The first showing waits for Start, so values placed after the component was added count.
void UI_WaitActive::OnEnable() {
  if (!started()) return;
  StopCoroutine("WaitActive");
  StartCoroutine("WaitActive", WaitActive());
}

void UI_WaitActive::Start() {
  StartCoroutine("WaitActive", WaitActive());
}

engine::Routine UI_WaitActive::WaitActive() {
  engine::SetActive(UI_FIRST, false);
  engine::SetActive(UI_SEC, false);
  co_await engine::WaitForSeconds(WaitTime_Start);
  engine::SetActive(UI_FIRST, true);
  co_await engine::WaitForSeconds(WaitTime);
  engine::SetActive(UI_FIRST, false);
  engine::SetActive(UI_SEC, true);
  co_await engine::WaitForSeconds(WaitTime_End);
  engine::SetActive(UI_FIRST, false);
  engine::SetActive(UI_SEC, End_Noting);
}
