// The language the page writes in: simplified characters (zh-CN), or
// traditional as Taiwan (zh-TW) or Hong Kong and Macau (zh-HK) write them.
// Tags are read by the core's table of tags (language_tags.js), in any case and
// with '_' for '-', and a tag the table lacks is read without its last subtag,
// as the core reads tovrel-cli's --lang and the locale. The address's ?lang=
// chooses first, then the choice the 简 / 繁 switch kept on this device, then
// the first Chinese entry of the browser's languages.

import { byId } from './dom.js';
import { keptLanguage } from './kept_choices.js';
import { kLanguageTags } from './language_tags.js';
import { textFrom } from './page_text.js';
import { kPageTexts } from './texts.js';

// The page's language for a tag, or null for a tag of another language.
export function languageOfTag(tag) {
  let normal = String(tag).toLowerCase().replace(/_/g, '-');
  while (normal !== '') {
    if (kLanguageTags.has(normal)) return kLanguageTags.get(normal);
    const cut = normal.lastIndexOf('-');
    if (cut < 0) break;
    normal = normal.slice(0, cut);
  }
  return null;
}

// The language of the first Chinese entry of the browser's languages.
export function browserLanguage() {
  const tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  for (const tag of tags) {
    const language = languageOfTag(tag);
    if (language) return language;
  }
  return 'zh-CN';
}

// The language the switch kept on this device; null where it kept none the page knows.
function languageKept() {
  const kept = keptLanguage();
  return kept !== null && Object.hasOwn(kPageTexts, kept) ? kept : null;
}

// The language the page starts in: `asked` is the address's ?lang= (null
// where it has none). Returns the language and, where the address names a
// tag the page does not know, that tag: the page then says it once.
export function startingLanguage(asked) {
  const fromAddress = asked === null ? null : languageOfTag(asked);
  return {
    language: fromAddress || languageKept() || browserLanguage(),
    unknownTag: asked !== null && fromAddress === null ? asked : null,
  };
}

// The traditional characters the switch offers from `language`: its own where
// it writes them, else Hong Kong's for a browser that asks for them, else Taiwan's.
export function traditionalFor(language) {
  if (language !== 'zh-CN') return language;
  return browserLanguage() === 'zh-HK' ? 'zh-HK' : 'zh-TW';
}

// The texts of `language` as a function: text(key, values) is the text `key`,
// each {name} replaced by `values`' value.
export function textsOf(language) {
  return textFrom(kPageTexts[language], language);
}

// The page's own texts in `text`'s language: every element that names its
// text, the title and description, the switch, and `lang` on the document
// (which picks the CJK faces of the language's forms, style.css).
export function showPageTexts(text) {
  document.documentElement.lang = text.language;
  document.title = text('title');
  document.querySelector('meta[name=description]').content = text('description');
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll('[data-title]')) element.title = text(element.dataset.title);
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', text(element.dataset.label));
  }
  for (const element of document.querySelectorAll('[data-placeholder]')) {
    element.placeholder = text(element.dataset.placeholder);
  }
  for (const option of document.querySelectorAll('select[data-matters] option[value]')) {
    if (option.value !== '') option.textContent = text.matter(option.value);
  }
  showScriptPressed(text.language);
}

// The 简 / 繁 switch with the script of `language` pressed.
export function showScriptPressed(language) {
  byId('simplified').setAttribute('aria-pressed', String(language === 'zh-CN'));
  byId('traditional').setAttribute('aria-pressed', String(language !== 'zh-CN'));
}
