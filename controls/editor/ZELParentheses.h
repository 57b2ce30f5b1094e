// The parenthesis pair around a position on its line, for the Editor's
// highlight: only characters that isOperatorAt(position, character) accepts
// (those styled as operators, not inside strings or comments) count.
#pragma once

struct ZELParenthesisPair {
  int nOpen = -1;   // -1: none found
  int nClose = -1;  // -1: none found
};

// Backwards from nAnchor - 1 to nLineStart for the "(" that is open there,
// then forwards from after it (or from nAnchor) to nLineEnd for its ")".
template <class IsOperatorAt>
ZELParenthesisPair FindParenthesisPair(int nAnchor, int nLineStart, int nLineEnd,
                                       IsOperatorAt isOperatorAt) {
  ZELParenthesisPair pair;
  for (int p = nAnchor - 1, nDepth = 0; p >= nLineStart && pair.nOpen < 0; --p) {
    if (isOperatorAt(p, ')'))
      ++nDepth;
    else if (isOperatorAt(p, '('))
      nDepth == 0 ? void(pair.nOpen = p) : void(--nDepth);
  }
  for (int p = pair.nOpen >= 0 ? pair.nOpen + 1 : nAnchor, nDepth = 0;
       p <= nLineEnd && pair.nClose < 0; ++p) {
    if (isOperatorAt(p, '('))
      ++nDepth;
    else if (isOperatorAt(p, ')'))
      nDepth == 0 ? void(pair.nClose = p) : void(--nDepth);
  }
  return pair;
}
