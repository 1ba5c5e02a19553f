// Starter site pages written offline from fixed templates and the shop's own answers.

import { DASHBOARD_API as D } from '../../../api/paths';
import { wordCount } from '../../../content/word-count';
import type { StarterPack, StarterPage } from '../../../content/types';
import type { BackendContext } from '../../context';
import { asList, asObject, trimmedText } from '../../json';
import type { LocalRequest } from '../../request';
import { route, type RouteRow } from '../../routing';
import { contentCacheOf, shopFacts } from './shop';

export const DEFAULT_PACK_KINDS = ['homepage_hero', 'services', 'faq', 'about', 'service_areas'];

interface PackInput {
  readonly name: string;
  readonly niche: string;
  readonly city: string;
  readonly services: string[];
}

const texts = (value: unknown) =>
  asList(value)
    .map((item) => trimmedText(item))
    .filter((item): item is string => item !== null);

function pageTitle(kind: string, { name, niche }: PackInput): string {
  switch (kind) {
    case 'homepage_hero':
      return `${name} -- ${niche} you can count on`;
    case 'services':
      return `What ${name} does`;
    case 'faq':
      return 'Frequently asked questions';
    case 'about':
      return `About ${name}`;
    case 'service_areas':
      return `Where ${name} works`;
    case 'contact':
      return `Get a quote from ${name}`;
    default:
      return `${name} -- ${kind.replace(/_/g, ' ')}`;
  }
}

function servicesBody({ niche, city, services }: PackInput): string[] {
  const where = city || 'the area';
  if (services.length === 0) {
    return ['## What we do', `Full-service ${niche.toLowerCase()} for homes and small businesses in ${where}.`];
  }
  return [
    '## What we do',
    services.map((service) => `- **${service}**`).join('\n'),
    'Every visit starts with a walk-through.  We quote in plain English before any work begins.',
  ];
}

function pageParagraphs(kind: string, input: PackInput): string[] {
  const { name, city } = input;
  const niche = input.niche.toLowerCase();
  switch (kind) {
    case 'homepage_hero':
      return [
        `# ${name}`,
        `Family-owned ${niche} pros serving ${city || 'your area'}.  Same-day appointments, transparent pricing, and an AI assistant that picks up every call -- even when we're on a job.`,
        '[Get a quote](#contact)',
      ];
    case 'faq':
      return [
        '### Do you offer same-day service?',
        `For true emergencies, yes -- ${name} reserves capacity for next-day or sooner.`,
        '### Are quotes free?',
        "Always.  We won't start work without your sign-off.",
        '### How do payments work?',
        'Card, ACH, or cash on completion -- whichever is easiest.',
      ];
    case 'about':
      return [
        `${name} has been doing this for years.  We're licensed, insured, and proud of the reviews our customers leave us.  When you call ${name}, you talk to people who actually live in ${city || 'the area'}.`,
      ];
    case 'service_areas':
      return [
        `We work across ${city || 'the metro area'} and the immediate surroundings.  Not sure if we cover your address?  Ask Ruvo -- our AI assistant will know in seconds.`,
      ];
    case 'contact':
      return ['Call, text, or use the form -- Ruvo picks up immediately and books you in for a free quote.'];
    default:
      return servicesBody(input);
  }
}

export function writePage(kind: string, input: PackInput, generatedAt: string): StarterPage {
  const body = pageParagraphs(kind, input).join('\n\n');
  const niche = input.niche.toLowerCase();
  return {
    kind,
    title: pageTitle(kind, input),
    body,
    meta_description: `${input.name} -- ${niche} in ${input.city || 'the area'}.`,
    target_keywords:
      kind === 'services'
        ? input.services.slice(0, 3)
        : [input.niche, input.city].filter((word) => word.trim() !== '').map((word) => word.toLowerCase()),
    word_count: wordCount(body),
    generated_at: generatedAt,
  };
}

function generatePack(context: BackendContext, request: LocalRequest): StarterPack {
  const body = asObject(request.body);
  const shop = shopFacts(context);
  const givenServices = texts(body.services);
  const givenKinds = texts(body.page_kinds);
  const input: PackInput = {
    name: trimmedText(body.business_name) ?? shop.businessName ?? 'Your business',
    niche: trimmedText(body.niche) ?? 'Local services',
    city: trimmedText(body.primary_city) ?? trimmedText(body.city) ?? shop.city,
    services: givenServices.length > 0 ? givenServices : shop.services,
  };
  const kinds = givenKinds.length > 0 ? givenKinds : DEFAULT_PACK_KINDS;
  const generatedAt = context.times.nowIso();
  const pages = kinds.map((kind) => writePage(kind, input, generatedAt));
  const pack: StarterPack = {
    client_id: shop.clientId,
    business_name: input.name,
    generated_at: generatedAt,
    page_count: pages.length,
    pages,
  };
  try {
    contentCacheOf(context).putCachedPack(shop.clientId, pack);
  } catch {
    // the pages are still handed back; only the offline copy is missing
  }
  return pack;
}

/**
 * Starting over offline drops the cached pack too: without this the owner could never leave a generated pack
 * while the service is out of reach.
 */
function clearPack(context: BackendContext) {
  contentCacheOf(context).clearCachedPack(shopFacts(context).clientId);
  return { ok: true };
}

const PACK = `${D}/content/starter-pack`;

export const starterPackRows: RouteRow<BackendContext>[] = [
  route('GET', PACK, (context) => ({ pack: contentCacheOf(context).bucket(shopFacts(context).clientId).pack })),
  route('DELETE', PACK, clearPack),
  route('POST', `${PACK}/generate`, generatePack),
];
