import { describe, expect, it } from 'vitest';
import { DEFAULT_PAGE_META, NICHE_PAGE_META, pageMetaFor } from './page-meta';

describe('page titles', () => {
  it.each([
    ['/hvac/', NICHE_PAGE_META.hvac.title],
    ['/plumbers', 'Ruvo for Plumbers — your AI Front Desk'],
    ['/cleaning', 'Ruvo for Cleaning Companies — your AI Front Desk'],
    ['/dashboard/settings', DEFAULT_PAGE_META.title],
    ['/', 'Ruvo — Your AI Front Desk'],
    ['/toString', DEFAULT_PAGE_META.title],
    ['/dashboard/settings/channels/', 'Messaging channels · Ruvo'],
    ['/dashboard/settings/integrations/', 'Integrations · Ruvo'],
    ['/dashboard/tickets/', 'Tickets · Ruvo'],
    ['/dashboard/tickets/_/', 'Ticket · Ruvo'],
    ['/dashboard/settings/ticketing', 'Tickets · Ruvo'],
  ])('%s is titled %j', (path, title) => {
    expect(pageMetaFor(path).title).toBe(title);
  });
});
