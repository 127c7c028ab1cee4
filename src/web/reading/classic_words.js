// The classic's words for a reading the core answered: its texts come with
// the page's later part, not with the core, so that the report shows sooner.

import { kClassicTexts } from './classic_texts.js';

// `reading` (the core's answer's) with the classic's words in `language`:
// each stage's hexagram with its "judgement", each of the primary's lines
// with its "text". A reading outside the table's years has no stages.
export function withClassicWords(reading, language) {
  if (!reading.in_table) return reading;
  const classic = kClassicTexts[language];
  const [, primaryLines] = classic[reading.stages[0].hexagram.number - 1];
  return {
    ...reading,
    stages: reading.stages.map((stage) => ({
      ...stage,
      hexagram: { ...stage.hexagram, judgement: classic[stage.hexagram.number - 1][0] },
    })),
    primary_lines: reading.primary_lines.map((line, index) => ({ ...line, text: primaryLines[index] })),
  };
}
