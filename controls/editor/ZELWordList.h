// The Editor's vocabulary lists: sorted, case-insensitive word lists that the
// tokenizer asks for membership, completion hands to the component as one
// text, and the host fills through properties. Process-wide lists are used
// on the user-interface thread only and are not locked.
#pragma once

#include <windows.h>

#include "core/helpers/OCArray.h"
#include "core/helpers/ZELMap.h"
#include "mfc/Core.h"

// The order of every list: the ANSI forms compared with A-Z folded to a-z
// (so "_" sorts before letters). Texts that the ANSI code page cannot hold
// whole are told apart by their UTF-16 forms, so distinct words never
// collapse into one.
int CompareWordsNoCase(const CString* pA, const CString* pB);
int CompareWordsNoCase(const wchar_t* pA, int nA, const wchar_t* pB, int nB);

class CZELWordList {
 public:
  // Blanks split the input and join the list text.
  CZELWordList();
  CZELWordList(WCHAR chWordSeparator, WCHAR chListSeparator);
  virtual ~CZELWordList();
  CZELWordList(const CZELWordList&) = delete;
  CZELWordList& operator=(const CZELWordList&) = delete;

  // Adds each piece of the text between word separators, untrimmed; empty
  // pieces are words too. A word equal to a stored one replaces its spelling
  // only with bReplace (the last spelling of the text wins), otherwise the
  // first spelling stays. A null text is an empty one.
  void AddWords(LPCWSTR lpszText, BOOL bReplace);
  // One word; an equal stored word takes this spelling.
  void AddWord(LPCWSTR lpszWord);
  BOOL Contains(LPCWSTR lpszWord) const;
  BOOL Contains(const wchar_t* pWord, int nLength) const;
  // Some word begins with the prefix, A-Z folded.
  BOOL HasPrefix(LPCWSTR lpszPrefix) const;
  // The words joined by the list separator, each enclosed in chQuote when it
  // is not 0, as NUL-terminated UTF-8. The list owns it; it stays valid until
  // the words change or another quote is asked for.
  const char* GetList(WCHAR chQuote);
  void RemoveAll();

  // For a list made before the host's delimiters were chosen.
  void SetWordSeparator(WCHAR ch) { m_chWordSeparator = ch; }
  int GetCount() const { return static_cast<int>(m_words.GetSize()); }
  const CString& GetAt(int nIndex) const { return m_words[nIndex]; }

 protected:
  void FreeCache();
  // Sequential search and insert: few words.
  void AddOne(const CString& strWord, BOOL bReplace);

  WCHAR m_chCacheQuote = 0;
  WCHAR m_chWordSeparator;
  WCHAR m_chListSeparator;
  char* m_pszList = nullptr;
  OCSortedArray<CString> m_words;
};

// A window's controls as the host describes them (WindowData): the window's
// name, its control and menu item names, and each one's type.
class CWindowWordList {
 public:
  CWindowWordList();

  // Replaces everything from the description: @RM records (the first is
  // read), @FM fields; field 1's first @VM value is the window name, each
  // further field a control (value 1 name, value 3 type) or, for MENU, its
  // "ITEM" entries from value 5 on (@SVM subvalues 1 type, 3 name).
  void Load(LPCWSTR lpszWindowData);
  // The type stored for a word; empty when none.
  CString GetType(LPCWSTR lpszWord) const;
  // Empty: no window data is loaded.
  const CString& GetWindowName() const { return m_strWindowName; }
  CZELWordList& GetWords() { return m_words; }
  const CZELWordList& GetWords() const { return m_words; }

 protected:
  CString m_strWindowName;
  CZELWordList m_words;
  CZELStringMap m_types;
};

// The fixed vocabularies the tokenizer reads, filled with the first Editor
// window of the process and emptied with the last.
enum ZELVocabulary : int {
  kVocabularyKeywords = 0,
  kVocabularyOperators = 1,
  kVocabularySystemVariables = 2,
  kVocabularyDelimiters = 3,
  kVocabularyDirectives = 4,
  kVocabularyPragmaWords = 5,
  kVocabularyCount = 6,
};
extern CZELWordList g_aWordLists[kVocabularyCount];
// The blank-separated text each fixed vocabulary is loaded from.
LPCWSTR GetVocabularyText(int nVocabulary);

// Function names for completion, by upper-case first character; the lists
// are the map's ("|" splits and joins).
extern CMap<WCHAR, WCHAR, CZELWordList*, CZELWordList*> g_mapFunctionLists;
// The list under a name's first character; null when there is none.
CZELWordList* GetFunctionList(WCHAR chFirst);
// Insert names (Inserts) and window names (Windows, AddWindow), "|" both ways.
extern CZELWordList g_insertWords;
extern CZELWordList g_windowWords;

// Upper-cases a-z only, as the vocabulary's keys are.
CString UpperAscii(const CString& str);
