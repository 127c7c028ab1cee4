// The three hexagrams of a reading as figures: each stage's label, name,
// symbol and number, its drawing, its verdict and the classic's judgement; the
// primary also with the words of one of its lines, the moving line's first:
// each of its lines, tapped, clicked or pressed (Enter, Space), shows its own.

import { element as textElement } from '../app/dom.js';
import { drawingElement, marksOf } from './drawings.js';

// A paragraph of the classic's words: their label, then the text.
function wordsElement(className, label, words) {
  const paragraph = textElement('p', className, '');
  paragraph.append(textElement('span', 'words-label', label), words);
  return paragraph;
}

// Makes each line of the primary's drawing a control that shows that line's
// words in the paragraph `words`; shows line `shown` at once. `onChoose` hears
// of each line chosen.
function lineChoices(drawing, lines, movingLine, words, shown, text, onChoose) {
  const rows = [...drawing.querySelectorAll('[data-line]')];
  const show = (line) => {
    const { label, text: lineText } = lines[line - 1];
    words.replaceChildren(
      textElement('span', 'words-label', line === movingLine ? text('moving_line', { label }) : label),
      lineText,
    );
    for (const row of rows) row.setAttribute('aria-pressed', String(Number(row.dataset.choice) === line));
  };
  const choose = (line) => {
    show(line);
    onChoose(line);
  };
  for (const row of rows) {
    const line = Number(row.dataset.line);
    const { label, text: lineText } = lines[line - 1];
    row.classList.add('line-choice');
    Object.assign(row.dataset, { choice: line });
    row.setAttribute('role', 'button');
    row.setAttribute('tabindex', '0');
    row.setAttribute('aria-label', `${label}：${lineText}`);
    row.addEventListener('click', () => choose(line));
    row.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' && event.key !== ' ') return;
      event.preventDefault();
      choose(line);
    });
  }
  drawing.setAttribute('role', 'group');
  show(shown);
}

// A stage's verdict under its drawing: the report's words, and where they are
// the seed's (about money) the plum-blossom book's sentence besides; none for
// the weather, which the book reads as a whole.
function verdictElements(verdict, text) {
  if (verdict === null) return [];
  const elements = [textElement('p', 'verdict', verdict.text)];
  if (verdict.book !== verdict.text) elements.push(wordsElement('verdict book', text('book_words'), verdict.book));
  return elements;
}

// Whether `reading` holds the classic's words (withClassicWords): the core's
// answer has none.
export const hasClassicWords = (reading) => reading.stages.every((stage) => 'judgement' in stage.hexagram);

// The figure of stage `index` (0–2) of `reading` (the core's answer's) in
// `text`'s language; with the classic's words, the primary (0) shows the
// words of line `chosenLine` (null: the moving line's), each of its lines a
// control for its own.
export function hexagramFigure(reading, index, text, chosenLine, onChoose) {
  const worded = hasClassicWords(reading);
  const stage = reading.stages[index];
  const mark = marksOf(reading, text)[index];
  const figure = document.createElement('figure');
  figure.className = 'hexagram';
  const caption = document.createElement('figcaption');
  const symbol = textElement('span', 'symbol', stage.hexagram.symbol);
  symbol.setAttribute('aria-hidden', 'true');
  caption.append(
    textElement('span', 'stage', stage.label),
    textElement('span', 'name', stage.hexagram.name),
    symbol,
    textElement('span', 'number', text('hexagram_number', { number: stage.hexagram.number })),
  );
  const drawing = drawingElement(stage, mark, text);
  const words = document.createElement('div');
  words.className = 'words';
  if (worded) words.append(wordsElement('judgement', text('judgement'), stage.hexagram.judgement));
  if (worded && index === 0) {
    const lineWords = wordsElement('line-words', '', '');
    lineWords.setAttribute('aria-live', 'polite');
    lineChoices(
      drawing,
      reading.primary_lines,
      reading.moving_line,
      lineWords,
      chosenLine ?? reading.moving_line,
      text,
      onChoose,
    );
    words.append(lineWords);
  }
  figure.append(caption, drawing, ...verdictElements(stage.verdict, text), words);
  return figure;
}
