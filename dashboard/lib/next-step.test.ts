import { describe, expect, it } from 'vitest';
import { nextStepFor } from './next-step';

describe('next step', () => {
  it.each([
    ['/dashboard', '/dashboard/appointments', 'See calendar'],
    ['/dashboard/tickets', '/dashboard/settings/ticketing', 'Ticket settings'],
    ['/dashboard/settings/security', '/dashboard/settings/privacy', 'Privacy & export'],
    ['/onboarding', '/dashboard', 'Go to Home'],
  ])('%s leads to %s', (page, href, label) => {
    expect(nextStepFor(page)).toEqual({ href, label });
  });

  it.each(['/dashboard/approvals', '/dashboard/tickets/', '/login', 'constructor', ''])('%j has none', (page) => {
    expect(nextStepFor(page)).toBeUndefined();
  });
});
