import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import {
  holdLinksForStartPage,
  linksHeldForStartPage,
  noteLinkOpened,
  OPENED_LINK_KEY,
  pendingStartLink,
  startDestination,
} from './start-link';

describe('where the start page goes with the link of the start', () => {
  it.each([
    ['no link, signed out', '/login', false, undefined, '/login'],
    ['no link, signed in', '/dashboard', true, undefined, '/dashboard'],
    ['a dashboard link, signed in', '/dashboard', true, 'ruvo://dashboard/settings', '/dashboard/settings'],
    ['a dashboard link, set-up unfinished', '/onboarding', true, 'ruvo://dashboard/settings', '/dashboard/settings'],
    [
      'a dashboard link, signed out',
      '/login',
      false,
      'ruvo://dashboard/settings',
      '/login?next=%2Fdashboard%2Fsettings',
    ],
    [
      'a dashboard link with a query, signed out',
      '/login',
      false,
      'ruvo://dashboard/settings/integrations?oauth=connected',
      '/login?next=%2Fdashboard%2Fsettings%2Fintegrations%3Foauth%3Dconnected',
    ],
    ['another host, signed out', '/login', false, 'ruvo://billing', '/login?next=%2Fdashboard'],
    ['a reset link, signed out', '/login', false, 'ruvo://reset/tok-1', '/reset/tok-1'],
    ['an invitation, signed in', '/dashboard', true, 'ruvo://invite/inv-1', '/invite/inv-1'],
    ['set-up, signed in', '/dashboard', true, 'ruvo://onboarding', '/onboarding'],
    ['an invitation without token', '/login', false, 'ruvo://invite', '/login'],
    ['a link of another scheme', '/login', false, 'https://ruvo.ai/dashboard', '/login'],
  ])('%s', (_name, target, signedIn, link, destination) => {
    expect(startDestination(target, signedIn, link)).toBe(destination);
  });
});

describe('the link still to be opened', () => {
  it.each([
    ['the shell holds none', null, {}, undefined],
    ['a list with the link', ['ruvo://dashboard/settings'], {}, 'ruvo://dashboard/settings'],
    ['a bare text', 'ruvo://dashboard/settings', {}, 'ruvo://dashboard/settings'],
    ['a link of another scheme', ['mailto:a@b.c'], {}, undefined],
    ['an empty list', [], {}, undefined],
    ['a number', [7], {}, undefined],
    [
      'the link this run opened already',
      ['ruvo://dashboard/settings'],
      { [OPENED_LINK_KEY]: 'ruvo://dashboard/settings' },
      undefined,
    ],
    [
      'a newer link than the one opened',
      ['ruvo://dashboard/calls'],
      { [OPENED_LINK_KEY]: 'ruvo://dashboard/settings' },
      'ruvo://dashboard/calls',
    ],
  ])('%s', (_name, current, stored, link) => {
    expect(pendingStartLink(current, memoryStorage(stored))).toBe(link);
  });

  it('notes an opened link, and a storage that throws changes nothing', () => {
    const storage = memoryStorage();
    noteLinkOpened(storage, 'ruvo://dashboard/settings');
    expect(pendingStartLink(['ruvo://dashboard/settings'], storage)).toBeUndefined();
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('denied');
      },
      removeItem() {},
    };
    noteLinkOpened(broken, 'ruvo://dashboard/settings');
    expect(pendingStartLink(['ruvo://dashboard/settings'], broken)).toBe('ruvo://dashboard/settings');
    expect(pendingStartLink(['ruvo://dashboard/settings'], null)).toBe('ruvo://dashboard/settings');
  });

  it('holds announced links while the start page is shown', () => {
    expect(linksHeldForStartPage()).toBe(false);
    const release = holdLinksForStartPage();
    expect(linksHeldForStartPage()).toBe(true);
    release();
    expect(linksHeldForStartPage()).toBe(false);
  });
});
