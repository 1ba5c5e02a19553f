// Blog drafts written offline from a fixed template. The template teaches and points to a local visit; it never
// states a price, a year in business, a licence number, an award or an arrival promise, because offline nothing
// is known that could back such a claim.

import { completeBlogPost } from '../../../content/post-completion';
import { slugify } from '../../../content/slug';
import { wordCount } from '../../../content/word-count';
import type { BlogPost } from '../../../content/types';
import type { Ids } from '../../ids';

export const MINIMUM_DRAFT_WORDS = 750;
export const SUGGESTED_LINKS = ['/services', '/faq', '/about'];

export interface DraftRequest {
  readonly title: string;
  readonly keyword: string;
  readonly businessName: string;
  readonly clientId: string;
  readonly source: 'on_demand' | 'monthly';
  readonly periodKey: string;
}

function sections(keyword: string): [heading: string, paragraph: string][] {
  return [
    [
      'What this post covers',
      `This guide walks through ${keyword} the way a neighbour would explain it over the fence: what usually goes ` +
        'wrong, which signs matter, and how to tell a small nuisance from a problem that needs a trained hand. It ' +
        'keeps to what you can see and check yourself, and it says plainly where guessing stops being safe.',
    ],
    [
      'First checks at home',
      'Start with the simple things. Look for water, smells, noises or warm spots that were not there last week, ' +
        'and note when they happen. Check that switches, valves and breakers are where they should be. Write down ' +
        'what you see and take a photo or two, because a clear description saves time once someone comes to look.',
    ],
    [
      'When a DIY step is reasonable',
      'Some fixes are fine to try: cleaning a screen or filter, resetting a tripped switch once, tightening a loose ' +
        'fitting by hand, or clearing a blockage you can reach without tools that could damage anything. If a step ' +
        'needs you to open a sealed panel, work near gas or live wiring, or guess at what a part does, stop there.',
    ],
    [
      'When to call a pro',
      `Call when the problem comes back after a reset, when it gets worse, or when safety is in doubt. For ${keyword}, ` +
        'a local visit is the honest next step once the simple checks are done: someone who can see the whole ' +
        'system in person can tell you what is going on instead of guessing from a description.',
    ],
    [
      'How to prepare for the visit',
      'Clear a path to the problem area, keep pets and children out of the way, and have your notes and photos ' +
        'ready. Think about when the trouble started and anything that changed around then. Ask what the visit ' +
        'will include and how the options will be explained, so there are no surprises on the day.',
    ],
    [
      'What a fair conversation sounds like',
      'A good technician explains what they found in plain words, shows you the problem when they can, and lays ' +
        'out more than one option where there is more than one. You should hear what each option involves before ' +
        'any work starts, and you should never feel rushed into saying yes on the spot.',
    ],
    [
      `Local search notes for ${keyword}`,
      `People nearby search for ${keyword} when something has just gone wrong, so this page answers the first ` +
        'questions they have and points them to the next step. Keep the wording local and specific to the work you ' +
        'actually do. Suggested internal links for this draft: /services, /faq, /about.',
    ],
    [
      'What this draft will not claim',
      'This draft makes no claim it cannot back up. It does not quote figures, name credentials, mention awards, ' +
        'or promise how quickly anyone will arrive. Add those details yourself only where they are true and you can ' +
        'stand behind them.',
    ],
    [
      'Next step',
      'If the simple checks did not settle it, reach out and describe what you found. A short conversation is ' +
        'usually enough to decide whether a visit makes sense and what to have ready when it happens.',
    ],
  ];
}

export function draftBody(title: string, keyword: string, businessName: string): string {
  const lowerKeyword = keyword.toLowerCase();
  const business = businessName.trim() || 'a local shop';
  const paragraphs = [
    `## ${title}`,
    `${business} wrote this as a local-SEO draft for ${lowerKeyword}. It is educational. It does not invent prices, ` +
      'years in business, certifications, awards, or response-time promises.',
    ...sections(lowerKeyword).flatMap(([heading, paragraph]) => [`### ${heading}`, paragraph]),
  ];
  let body = paragraphs.join('\n\n');
  const padding =
    'Keep the copy educational and local. Repeat the checks, the call-a-pro cue, and the no-invented-facts rule ' +
    `until the draft is long enough for a useful landing page on ${lowerKeyword}.`;
  while (wordCount(body) < MINIMUM_DRAFT_WORDS) body = `${body}\n\n${padding}`;
  return body;
}

/** The kind of work a keyword is about, for the image prompts. */
export function tradeOfKeyword(keyword: string): string {
  const text = keyword.toLowerCase().trim();
  if (text.includes('plumb')) return 'plumbing';
  if (['hvac', 'heating', 'furnace'].some((word) => text.includes(word))) return 'HVAC';
  if (text.includes('electric')) return 'electrical';
  if (text.includes('clean')) return 'cleaning';
  if (text.includes('roof')) return 'roofing';
  if (text.length > 3) return text.split(/\s+/)[0];
  return 'service';
}

export function writeDraft(request: DraftRequest, ids: Ids, nowMs: number): BlogPost {
  const body = draftBody(request.title, request.keyword, request.businessName);
  const keyword = request.keyword.toLowerCase();
  return completeBlogPost({
    id: ids.blogPostId(),
    client_id: request.clientId,
    title: request.title,
    slug: slugify(request.title, nowMs),
    body,
    meta_description: `${request.businessName} on ${keyword} -- when to DIY, when to call a pro, and what a fair quote looks like.`,
    target_keyword: request.keyword,
    word_count: wordCount(body),
    image_prompts: [
      `Photograph of a ${tradeOfKeyword(request.keyword)} pro at work, soft daylight.`,
      'Close-up of clean tools on a workbench, depth of field.',
    ],
    generated_at: new Date(nowMs).toISOString(),
    status: 'draft',
    source: request.source,
    period_key: request.periodKey,
    suggested_internal_links: [...SUGGESTED_LINKS],
    approved_at: null,
    published_at: null,
    wordpress_post_id: null,
    wordpress_link: null,
    markdown: '',
    html: '',
  });
}
