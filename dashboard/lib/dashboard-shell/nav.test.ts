import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import { isNavActive, NAV_ITEMS, onMoreRoute, readMoreOpen, roleLabel, tabBarNav, tourAnchor, visibleNav } from './nav';

const labels = (items: { label: string }[]) => items.map((item) => item.label);

describe('navigation', () => {
  it('names every entry for the tour', () => {
    expect(NAV_ITEMS).toHaveLength(21);
    expect(NAV_ITEMS.map((item) => tourAnchor(item.href))).toEqual([
      'nav-home',
      'nav-conversations',
      'nav-appointments',
      'nav-customers',
      'nav-content',
      'nav-settings',
      'nav-voice',
      'nav-calls',
      'nav-quotes',
      'nav-tickets',
      'nav-approvals',
      'nav-campaigns',
      'nav-insights',
      'nav-reviews',
      'nav-routes',
      'nav-reports',
      'nav-marketing',
      'nav-digest',
      'nav-learning',
      'nav-roster',
      'nav-help',
    ]);
  });

  it.each([
    ['/dashboard', '/dashboard', true],
    ['/dashboard', '/dashboard/', true],
    ['/dashboard', '/dashboard/customers', false],
    ['/dashboard/settings', '/dashboard/settings/profile/', true],
    ['/dashboard/quotes', '/dashboard/quotes', true],
    ['/dashboard/calls', '/dashboard/customers', false],
  ])('%s is active on %s: %s', (href, path, active) => expect(isNavActive(href, path)).toBe(active));

  it.each([
    ['agent', ['Home', 'Conversations', 'Help'], ['Home', 'Conversations']],
    [
      'billing_admin',
      NAV_ITEMS.filter((item) => item.label !== 'Settings').map((item) => item.label),
      ['Home', 'Conversations', 'Calendar', 'Voice', 'Reports'],
    ],
    ['owner', NAV_ITEMS.map((item) => item.label), ['Home', 'Conversations', 'Calendar', 'Voice', 'Reports']],
  ])('%s sees its entries and tabs', (role, entries, tabs) => {
    expect(labels(visibleNav(role))).toEqual(entries);
    expect(labels(tabBarNav(role))).toEqual(tabs);
  });

  it('knows the More routes and reads the stored flag', () => {
    expect(onMoreRoute('/dashboard/quotes/')).toBe(true);
    expect(onMoreRoute('/dashboard/admin/roster')).toBe(true);
    expect(onMoreRoute('/dashboard/customers')).toBe(false);
    expect(readMoreOpen(memoryStorage({ 'ruvo-nav-more-open': '1' }))).toBe(true);
    expect(readMoreOpen(memoryStorage({ 'ruvo-nav-more-open': '0' }))).toBe(false);
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem() {},
      removeItem() {},
    };
    expect(readMoreOpen(broken)).toBe(false);
  });

  it('shows roles with a capital first letter', () => {
    expect([roleLabel('MANAGER'), roleLabel(undefined), roleLabel('billing_admin')]).toEqual([
      'Manager',
      'Owner',
      'Billing admin',
    ]);
  });
});

describe('role labels', () => {
  it.each([
    ['billing_admin', 'Billing admin'],
    ['read_only', 'Read only'],
    ['READ_ONLY', 'Read only'],
    ['agent', 'Agent'],
    ['owner', 'Owner'],
    ['field_lead', 'Field lead'],
    ['dispatcher', 'Dispatcher'],
    ['', 'Owner'],
    [null, 'Owner'],
    [7, 'Owner'],
    [{ role: 'manager' }, 'Owner'],
  ])('%j reads %j', (role, label) => expect(roleLabel(role)).toBe(label));
});
